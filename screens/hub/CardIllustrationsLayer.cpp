#include "screens/hub/CardIllustrationsLayer.h"

CardIllustrationsListData* CardIllustrationsListData::create(const CardVO*) {
  return platform::make<CardIllustrationsListData>();
}
CardIllustrationsView* CardIllustrationsView::create(platform::ui::Widget* widget) {
  return platform::makeInitialized<CardIllustrationsView>(widget);
}
bool CardIllustrationsView::init(platform::ui::Widget*) { return Widget::init(); }
void CardIllustrationsView::setData(CardIllustrationsListData* entry) { entry_ = entry; }
void CardIllustrationsView::onIconTouched(platform::Object*, platform::ui::TouchEventType) {}

bool CardIllustrationsListItemRender::init() { return OvListItemRender::init(); }
void CardIllustrationsListItemRender::setData(platform::Object* data) { OvListItemRender::setData(data); }

bool CardIllustrationsLayer::init(int category) {
  if (!OvPanel::init()) return false;
  category_ = category;
  return true;
}
void CardIllustrationsLayer::initPanel() { OvPanel::initPanel(); }
void CardIllustrationsLayer::onEnter() { OvPanel::onEnter(); }
void CardIllustrationsLayer::HTTP_RECEIVE_getCardIllustration(const rapidjson::Value&, const std::string&) {}
