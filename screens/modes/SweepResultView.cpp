/*
 * Draws and animates one row of the sweep playback. setData() fills the row but keeps it hidden,
 * and show() starts a chain of delayed calls that counts the numbers up and ends in
 * finishShowingResult(). Along the way the row raises two list events, which its owner uses to
 * scroll and to start the next row. A sweep row and the summary row share the class and the
 * layout, and isSummary decides which half is visible and which chain runs.
 */
#include "screens/modes/SweepResultView.h"

#include "app/base/StaticData.h"
#include "battle/CardEXPResultLIR.h"
#include "data/CardVO.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/tables/DataManager.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/Action.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"

using platform::ui::Widget;

namespace {

// The waits before finishShowingResult() depend on these times: 0.6 s in time2ShowReward()
// outlasts the count-up, and 1.1 s in time2ShowFinalReward() outlasts the EXP bar. If you lengthen
// one of these, lengthen its wait too, or the next row starts while the numbers still run.
constexpr float kCountUpSeconds = 0.5f;
constexpr float kExpBarSeconds = 1.0f;
constexpr int kCardColumns = 3;

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

}  // namespace

SweepResultVO* SweepResultVO::create(int index, int exp, int gold) {
  auto* record = platform::make<SweepResultVO>();
  record->index = index;
  record->exp = exp;
  record->gold = gold;
  return record;
}

bool SweepResultView::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  title_ = layout->requireChild<OvText>("TitleText");
  rewardContainer_ = layout->requireChild<Widget>("RewardContainer");
  content_ = rewardContainer_ ? rewardContainer_->getChildByName("Content") : nullptr;
  finalResult_ = layout->requireChild<Widget>("FinalResult");
  itemRewardList_ = layout->requireChild<Widget>("ItemRewardList");
  expText_ = layout->requireChild<OvText>("EXPText");
  goldText_ = layout->requireChild<OvText>("GoldText");
  if (finalResult_) {
    expBar_ = UILoadingBarProxy::create(finalResult_->getChildByName("ExpBar"), kExpBarSeconds);
    if (expBar_) {
      expBar_->showValueText(true);
      // onEXPOverflow() raises the displayed level and gives the bar its new maximum when a gain
      // goes past the current one.
      expBar_->setOverflowHandler({this, &SweepResultView::onEXPOverflow});
    }
  }
  finalGold_ = layout->requireChild<OvText>("FinalGoldTF");
  levelText_ = layout->requireChild<OvText>("LvTF");
  if (Widget* grid = layout->requireChild<Widget>("List_main")) {
    cardList_ =
        OvTileList::create(CardEXPResultLIR::create(1.0f), grid, kCardColumns, OvListDirection::kVertical, true);
  }
  return true;
}

void SweepResultView::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  SweepResultVO* record = getRecord();
  // Rows stay hidden until show(), so the list can be filled at once and still reveal its rows one
  // by one.
  setVisible(false);
  if (!record) return;
  if (record->isSummary) {
    if (rewardContainer_) rewardContainer_->setVisible(false);
    if (finalResult_) {
      finalResult_->setVisible(true);
      // The two kinds of row differ in height, so the row takes the size of whichever half it
      // shows.
      setSize(finalResult_->getContentSize());
    }
    // The level is copied because the player's own EXP is added only after the last row. The bar
    // animates from this starting point without touching the player.
    shownLevel_ = player()->getLevel();
    updatePlayerLvInfo();
    if (expBar_) expBar_->setValue(player()->GetCurrentEXP(), true);
    if (finalGold_) finalGold_->setText(0);
    return;
  }
  if (rewardContainer_) {
    rewardContainer_->setVisible(true);
    setSize(rewardContainer_->getContentSize());
  }
  if (finalResult_) finalResult_->setVisible(false);
  if (title_) title_->setText(platform::format(card_screens::languageText("battleIndex"), record->index + 1));
  if (expText_) expText_->setText(0);
  if (goldText_) goldText_->setText(0);
  if (itemRewardList_) {
    // A row can be given new data, and without this the cards of the earlier record would stay
    // beneath the new ones.
    itemRewardList_->removeAllChildren();
    float x = 0;
    for (const auto& object : *record->getItems()) {
      OvCard* card = OvCard::create(CARD_SIZE::kSmall);
      card->setVO(static_cast<CardVO*>(object.get()));
      card->setPosition({x, 0});
      // The cards stand side by side without a gap: with a width of 80 they start at 0, 80 and
      // 160.
      x += card->getContentSize().width;
      itemRewardList_->addChild(card);
    }
  }
}

void SweepResultView::show() {
  SweepResultVO* record = getRecord();
  setVisible(true);
  if (!record) return;
  using namespace platform::action;
  if (record->isSummary) {
    // The summary announces itself before its delay, so the list scrolls while it waits. A sweep
    // row does so only after 0.2 s, in time2ShowReward(), once its content has faded in.
    excuteListElemEvent(kPanelShownEvent);
    runAction(sequence({delay(0.2f), call(platform::Callback<void()>{this, &SweepResultView::time2ShowFinalReward})}));
    return;
  }
  if (content_) {
    content_->setOpacity(0);
    content_->runAction(fadeIn(0.2f));
  }
  runAction(sequence({delay(0.2f), call(platform::Callback<void()>{this, &SweepResultView::time2ShowReward})}));
}

void SweepResultView::time2ShowReward() {
  SweepResultVO* record = getRecord();
  if (!record) return;
  excuteListElemEvent(kPanelShownEvent);
  if (expText_) expText_->changeNumTo(record->exp, kCountUpSeconds);
  if (goldText_) goldText_->changeNumTo(record->gold, kCountUpSeconds);
  using namespace platform::action;
  runAction(sequence({delay(0.6f), call(platform::Callback<void()>{this, &SweepResultView::finishShowingResult})}));
}

void SweepResultView::time2ShowFinalReward() {
  SweepResultVO* record = getRecord();
  if (!record) return;
  if (expBar_) expBar_->addValue(record->exp, true, false);
  if (finalGold_) finalGold_->changeNumTo(record->gold, kCountUpSeconds);
  // The cards are handed over only now, and not in setData(), so that the grid fills when the
  // summary plays.
  if (cardList_) cardList_->setDataProvider(record->getItems());
  using namespace platform::action;
  runAction(sequence({delay(1.1f), call(platform::Callback<void()>{this, &SweepResultView::finishShowingResult})}));
}

void SweepResultView::finishShowingResult() { excuteListElemEvent(kResultShownEvent); }

// Shows the level held in shownLevel_, not the player's, and sets the bar's maximum to the EXP
// that level needs. setData() calls it before setting the bar's value, so the value is measured
// against the right level.
void SweepResultView::updatePlayerLvInfo() {
  if (levelText_) levelText_->setText("Lv." + std::to_string(shownLevel_));
  if (expBar_) expBar_->setMaximum(DataManager::getInstance()->getUserToNextLevelExpNeeded(shownLevel_), false);
}

// Runs once for each level the bar passes: starting at level 7, two overflows show level 9.
void SweepResultView::onEXPOverflow() {
  ++shownLevel_;
  updatePlayerLvInfo();
}

// Gives the reward half's size even for the summary row, and a zero size when the layout has no
// such container, in which case the list does not move.
platform::Size SweepResultView::getRewardPanelSize() const {
  return rewardContainer_ ? rewardContainer_->getContentSize() : platform::Size{};
}
