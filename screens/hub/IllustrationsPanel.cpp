#include "screens/hub/IllustrationsPanel.h"

bool IllustrationsPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelIllustrations;
  return true;
}

void IllustrationsPanel::initPanel() { OvPanel::initPanel(); }
CardIllustrationsLayer* IllustrationsPanel::getTab(int) const { return nullptr; }
