#include "screens/hub/ApTipsPanel.h"

bool ApTipsPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelApTips;
  return true;
}
void ApTipsPanel::initPanel() { OvPanel::initPanel(); }
void ApTipsPanel::refresh() {}
void ApTipsPanel::onEnter() { OvPanel::onEnter(); }
void ApTipsPanel::onNextApZero(OvTimer*) {}
