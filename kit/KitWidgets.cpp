#include "kit/KitWidgets.h"

void registerKitWidgets() {}
