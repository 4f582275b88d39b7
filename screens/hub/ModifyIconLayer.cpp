#include "screens/hub/ModifyIconLayer.h"

#include "kit/OvText.h"

AvailabelIconListData* AvailabelIconListData::create(const CardVO*) { return platform::make<AvailabelIconListData>(); }
AvailabelIconView* AvailabelIconView::create(CARD_SIZE size) {
  return platform::makeInitialized<AvailabelIconView>(size);
}
bool AvailabelIconView::init(CARD_SIZE size) { return OvCardBase::init(size); }
void AvailabelIconView::updateView() {}
void AvailabelIconView::onSizeChanged() { OvCardBase::onSizeChanged(); }
AvailabelIconItemRender* AvailabelIconItemRender::create(CARD_SIZE size, float marginX) {
  return platform::makeInitialized<AvailabelIconItemRender>(size, marginX, 0.0f, platform::Size{});
}
OvCardBase* AvailabelIconItemRender::createCard() { return AvailabelIconView::create(sizeClass_); }
void AvailabelIconItemRender::setData(platform::Object* data) { CardItemRenderBase::setData(data); }

bool ModifyIconLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelModifyIcon;
  return true;
}
void ModifyIconLayer::initPanel() { OvPanel::initPanel(); }
void ModifyIconLayer::onFirstShow() {}
void ModifyIconLayer::HTTP_RECEIVE_getCardIllustration(const rapidjson::Value&, const std::string&) {}
void ModifyIconLayer::onCardClick(platform::Object*) {}
void ModifyIconLayer::HTTP_RECEIVE_changeIcon(const rapidjson::Value&, const std::string&) {}
void ModifyIconLayer::loadHeadIcon() {}
