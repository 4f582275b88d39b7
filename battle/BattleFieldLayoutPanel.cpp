#include "battle/BattleFieldLayoutPanel.h"

#include "kit/OvCard.h"
#include "platform/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"

BattleFieldLayoutPanel* BattleFieldLayoutPanel::create() { return platform::makeInitialized<BattleFieldLayoutPanel>(); }
BattleFieldLayoutPanel::~BattleFieldLayoutPanel() = default;
bool BattleFieldLayoutPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelBattleFieldLayout;
  ourCards_ = platform::Ref<platform::Array>(platform::Array::create());
  return true;
}
void BattleFieldLayoutPanel::initPanel() { OvPanel::initPanel(); }
void BattleFieldLayoutPanel::setData(int pointId, int type) {
  pointId_ = pointId;
  battleType_ = type;
}
void BattleFieldLayoutPanel::setSelectedCard(OvCard* card) { selectedCard_ = card; }
void BattleFieldLayoutPanel::guideProcess(GuideData* step) { GuideComponent::guideProcess(step); }
void BattleFieldLayoutPanel::showIndicatorContainer(bool) {}
void BattleFieldLayoutPanel::time2SetIndicatorContainerInvisible() {}
void BattleFieldLayoutPanel::onOurCardClick(platform::Object*, platform::ui::TouchEventType) {}
void BattleFieldLayoutPanel::onIndicatorClick(platform::Object*, platform::ui::TouchEventType) {}
void BattleFieldLayoutPanel::onStartBtnClick(platform::Object*, platform::ui::TouchEventType) {}
void BattleFieldLayoutPanel::onPauseBtnClick(platform::Object*, platform::ui::TouchEventType) {}
void BattleFieldLayoutPanel::onResumeBtnClick(platform::Object*, platform::ui::TouchEventType) {}
void BattleFieldLayoutPanel::onGetBattleFieldInfo(const rapidjson::Value&, const std::string&) {}
void BattleFieldLayoutPanel::onBeginBattleSuccess() {}
platform::Sprite* BattleFieldLayoutPanel::getRandomAvailableIndicator() const { return nullptr; }
std::string BattleFieldLayoutPanel::getFormation() const { return ""; }
bool BattleFieldLayoutPanel::isAvailableCell(int) const { return false; }
OvCard* BattleFieldLayoutPanel::ourCardAt(int, int) const { return nullptr; }
