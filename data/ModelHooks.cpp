/*
 * Starts with no subsystem registered, so all three hooks are null.
 */
#include "data/ModelHooks.h"

GuideTriggers* ModelHooks::guide = nullptr;
ModelPanels* ModelHooks::panels = nullptr;
PushAlias* ModelHooks::push = nullptr;
