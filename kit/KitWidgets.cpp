/*
 * Maps three layout type names to factories for the kit's widgets; layouts read before this call
 * do not get them.
 */
#include "kit/KitWidgets.h"

#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "platform/ui/LayoutReader.h"

void registerKitWidgets() {
  platform::ui::LayoutReader* reader = platform::ui::LayoutReader::getInstance();
  reader->registerFactory("Button", [] { return OvButton::create(); });
  reader->registerFactory("Label", [] { return OvText::create(); });
  reader->registerFactory("LabelBMFont", [] { return OvBitmapFont::create(); });
}
