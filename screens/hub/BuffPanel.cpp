#include "screens/hub/BuffPanel.h"

bool BuffListItemRender::init() { return OvListItemRender::init(); }
void BuffListItemRender::setData(platform::Object* data) { OvListItemRender::setData(data); }
void BuffListItemRender::onTimesUp(OvTimer*) {}

bool BuffPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelBuff;
  return true;
}
void BuffPanel::initPanel() { OvPanel::initPanel(); }
void BuffPanel::onEnter() { OvPanel::onEnter(); }
void BuffPanel::onExit() { OvPanel::onExit(); }
void BuffPanel::refresh() {}
void BuffPanel::onViewUpdate(platform::Object*) {}
void BuffPanel::onBuffTimesUp(OvListItemRender*) {}
void BuffPanel::onTouched(platform::Object*, platform::ui::TouchEventType) {}
