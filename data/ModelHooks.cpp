#include "data/ModelHooks.h"

GuideTriggers* ModelHooks::guide = nullptr;
GainNotices* ModelHooks::notices = nullptr;
ModelAlerts* ModelHooks::alerts = nullptr;
PushAlias* ModelHooks::push = nullptr;
