#include "battle/BattleLosePanel.h"

BattleLosePanel* BattleLosePanel::create(bool showRewards, platform::Array* rewards) {
  return platform::makeInitialized<BattleLosePanel>(showRewards, rewards);
}
bool BattleLosePanel::init(bool showRewards, platform::Array* rewards) {
  if (!OvPanel::init()) return false;
  showRewards_ = showRewards;
  setRewards(rewards);
  return true;
}
void BattleLosePanel::initPanel() { OvPanel::initPanel(); }
void BattleLosePanel::onCloseBtnClicked(platform::Object* sender, platform::ui::TouchEventType event) {
  OvPanel::onCloseBtnClicked(sender, event);
}
void BattleLosePanel::setRewards(platform::Array* rewards) { rewards_ = platform::Ref<platform::Array>(rewards); }
void BattleLosePanel::onEnter() { OvPanel::onEnter(); }
void BattleLosePanel::onSuggestionClick(platform::Object*, platform::ui::TouchEventType) {}
void BattleLosePanel::onRewardClick(platform::Object*) {}
void BattleLosePanel::fadeInButtons() {}
