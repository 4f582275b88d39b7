/*
 * Shows the defeat popup in one of two forms: a grid of rewards, or suggestion buttons leading to
 * features that may still be locked. init stores the form and the rewards, and initPanel builds
 * the widgets from them, so they must be set before it runs. On entering, the title animation
 * plays first and its callback fades in the controls. A touch on a suggestion or the close button
 * records its choice in chosenTag_ before the popup goes away.
 */
#include "battle/BattleLosePanel.h"

#include "app/OvSceneManager.h"
#include "battle/BattleOverRewardVO.h"
#include "battle/ResultAnimations.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/ModelHooks.h"
#include "data/PlayerVO.h"
#include "kit/ItemRenders.h"
#include "kit/KitModel.h"
#include "kit/OvTileList.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"

namespace act = platform::action;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr int kColumns = 3;
constexpr float kItemMargin = 5;
// Length of each fade and also the wait between them, so the close button starts to appear just as
// the suggestions are fully visible.
constexpr float kFadeSeconds = 0.5f;
// The tutorial's trigger for a closed defeat popup, and its "any value".
constexpr int kDefeatClosedTrigger = 11;
constexpr int kAnyValue = 2147483647;
constexpr int kCampaignBattle = 1;

// The features each suggestion leads to; the third is always open.
constexpr GameFuction kSuggestionFeatures[] = {GameFuction::kCardSkillLevelup, GameFuction::kCardQianghua};

}  // namespace

BattleLosePanel* BattleLosePanel::create(bool showRewards, platform::Array* rewards) {
  return platform::makeInitialized<BattleLosePanel>(showRewards, rewards);
}

bool BattleLosePanel::init(bool showRewards, platform::Array* rewards) {
  if (!OvPanel::init()) return false;
  showRewards_ = showRewards;
  setRewards(rewards);
  return true;
}

// Keeps a reference to the array; null is accepted and counts as no rewards. A list that is
// already built does not change.
void BattleLosePanel::setRewards(platform::Array* rewards) { rewards_ = platform::Ref<platform::Array>(rewards); }

// Builds the chosen form and hides the other. The rewards branch returns early, so the suggestion
// buttons get listeners only when they are on show.
void BattleLosePanel::initPanel() {
  OvPanel::initPanel();
  layout_ = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout_) return;
  title_ = layout_->requireChild<Widget>("Title");
  rewardPanel_ = layout_->requireChild<Widget>("RewardPanel");
  buttonPanel_ = layout_->requireChild<Widget>("BtnPanel");
  closeButton_ = layout_->requireChild<Widget>("CloseBtn");
  if (closeButton_) closeButton_->addTouchEventListener({this, &BattleLosePanel::onCloseBtnClicked});

  if (rewardPanel_) rewardPanel_->setVisible(showRewards_);
  if (buttonPanel_) buttonPanel_->setVisible(!showRewards_);
  if (showRewards_) {
    Widget* list = rewardPanel_ ? rewardPanel_->requireChild<Widget>("List") : nullptr;
    if (list) {
      ItemItemRender* cell = ItemItemRender::create(kItemMargin, kItemMargin);
      cell->setItemClickHandler({this, &BattleLosePanel::onRewardClick});
      rewardList_ = OvTileList::create(cell, list, kColumns, OvListDirection::kVertical, false);
    }
    platform::Array* items = platform::Array::create();
    // Turns the battle's reward records into the items the grid displays, skipping entries of any
    // other class.
    for (const auto& element : rewards_ ? *rewards_ : *platform::Array::create()) {
      auto* reward = dynamic_cast<BattleOverRewardVO*>(element.get());
      if (!reward) continue;
      items->add(ItemVO::create(static_cast<ObjectType>(reward->getObjectType()), reward->amount, reward->id));
    }
    if (rewardList_) rewardList_->setDataProvider(items);
    return;
  }
  if (!buttonPanel_) return;
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  for (int tag = 1; tag <= kSuggestionCount; ++tag) {
    auto* button = buttonPanel_->requireChild<platform::ui::Button>("Button_" + std::to_string(tag));
    if (!button) continue;
    button->setTag(tag);
    button->addTouchEventListener({this, &BattleLosePanel::onSuggestionClick});
    // Tags count from 1 and the table from 0: tags 1 and 2 use entries 0 and 1, while tag 3 lies
    // beyond the two entries and is never locked. The check also keeps the index in range on the
    // next line.
    const bool gated = tag <= static_cast<int>(std::size(kSuggestionFeatures));
    const bool open = !gated || player->isGameFuctionAvailable(kSuggestionFeatures[tag - 1]);
    button->setTouchEnabled(open);
    button->setBright(open);
    // A locked button carries the reason as its title and an unlocked one has the title cleared.
    // Buttons without a gate keep the title from the layout.
    if (gated) button->setTitleText(open ? "" : player->getGameFuctionUnavailableWarning(kSuggestionFeatures[tag - 1]));
  }
}

// Makes the controls transparent before the title plays, so they do not show early; fadeInButtons
// brings them back.
void BattleLosePanel::onEnter() {
  OvPanel::onEnter();
  if (!layout_) return;
  const bool buttons = buttonPanel_ && !showRewards_;
  if (buttons) buttonPanel_->setOpacity(0);
  if (closeButton_) closeButton_->setOpacity(0);
  result_animations::play(title_, "battleDefeatAnimateFile", FramePlay::kOnce, {this, &BattleLosePanel::fadeInButtons});
}

// With suggestions, their panel starts at 0 seconds and the close button at 0.5, ending at 1. With
// rewards the close button fades in straight away.
void BattleLosePanel::fadeInButtons() {
  std::vector<platform::Action*> steps;
  if (buttonPanel_ && !showRewards_) {
    // The sequence runs on this popup, but a fade must run on the widget it changes, so each step
    // calls a method that starts it there.
    steps.push_back(act::call(platform::Callback<void()>{this, &BattleLosePanel::fadeInButtonPanel}));
    steps.push_back(act::delay(kFadeSeconds));
  }
  if (closeButton_) {
    steps.push_back(act::call(platform::Callback<void()>{this, &BattleLosePanel::fadeInCloseButton}));
  }
  // With neither control present there is nothing to run, and no empty sequence is made.
  if (!steps.empty()) runAction(act::sequence(steps));
}

void BattleLosePanel::fadeInButtonPanel() {
  if (buttonPanel_) buttonPanel_->runAction(act::fadeIn(kFadeSeconds));
}

void BattleLosePanel::fadeInCloseButton() {
  if (closeButton_) closeButton_->runAction(act::fadeIn(kFadeSeconds));
}

// Stores the tag before hiding, so the choice is already in place when the popup closes. A sender
// that is no widget gives 0, the same as the close button.
void BattleLosePanel::onSuggestionClick(platform::Object* sender, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  auto* button = dynamic_cast<Widget*>(sender);
  chosenTag_ = button ? button->getTag() : 0;
  beforeHide();
}

// Tag 0 marks a close without a suggestion. For a campaign battle the tutorial is told here,
// before the base class handles the closing; the suggestion path does not trigger it.
void BattleLosePanel::onCloseBtnClicked(platform::Object* sender, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  chosenTag_ = 0;
  if (battleType_ == kCampaignBattle && ModelHooks::guide) {
    ModelHooks::guide->triggerGuide(kDefeatClosedTrigger, kAnyValue);
  }
  OvPanel::onCloseBtnClicked(sender, event);
}

// Opens the introduction for a card or a spell, and other kinds of reward do nothing. It is
// attached to the scene's root widget rather than to this popup.
void BattleLosePanel::onRewardClick(platform::Object* object) {
  auto* item = dynamic_cast<ItemVO*>(object);
  ICardIntroducer* introducer = ICardIntroducer::get();
  if (!item || !introducer) return;
  Widget* parent = OvSceneManager::sharedManager()->getCurrentRootWidget();
  if (item->objectType == kObjectCard) introducer->showCardIntroduce(item->getCardInfo(), false, parent);
  if (item->objectType == kObjectMagic) introducer->showMagicIntroduce(item->getMagicInfo(), parent);
}
