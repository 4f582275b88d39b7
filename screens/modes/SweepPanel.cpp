/*
 * Sends a sweep request, turns the answer into list rows and plays them one after another.
 * onSweepResponse() splits the totals into one record per sweep, setData() hands over cards and
 * gold and appends a summary row, and showResult() starts the playback. From there the rows drive
 * the panel: a row's events lead to time2Scroll() and time2ShowNext(), until no row is left and
 * showNextResult() adds the player's and cards' EXP. Secret point and store times from the answer
 * wait in the pending fields until onFinishShowAllResult(). playing_ blocks another sweep in the
 * meantime.
 */
#include "screens/modes/SweepPanel.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/OvSceneManager.h"
#include "app/base/GameUtils.h"
#include "battle/BattleOverRewardVO.h"
#include "data/CardFunction.h"
#include "data/CardVO.h"
#include "data/ExploreFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "net/ExploreNetWork.h"
#include "net/GameNetWork.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/modes/SweepResultView.h"

using platform::ui::CheckBox;
using platform::ui::CheckBoxEventType;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

int intOf(const rapidjson::Value& json, const char* key) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, key));
}

}  // namespace

bool SweepPanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelSweep;
  return true;
}

void SweepPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(getContentSize());
  closeButton_ = layout->requireChild<OvButton>("CloseButton");
  if (closeButton_) closeButton_->addTouchEventListener({this, &SweepPanel::onCloseBtnClicked});
  if (Widget* placeholder = layout->requireChild<Widget>("List")) {
    list_ = OvList::create(SweepResultView::create(), placeholder, OvListDirection::kVertical, false);
  }
  if (list_) {
    // The first event scrolls a row into view, the second moves on to the next row. Without the
    // second handler the playback would stop after its first row with the touches still off.
    list_->setListElemEventHandler({this, &SweepPanel::time2Scroll}, SweepResultView::kPanelShownEvent);
    list_->setListElemEventHandler({this, &SweepPanel::time2ShowNext}, SweepResultView::kResultShownEvent);
  }
  costOne_ = layout->requireChild<OvText>("N_1");
  costTen_ = layout->requireChild<OvText>("N_2");
  word_ = layout->requireChild<Widget>("Word");
  one_ = layout->requireChild<CheckBox>("DanCi");
  ten_ = layout->requireChild<CheckBox>("ShiCi");
  if (one_) one_->addEventListener({this, &SweepPanel::onClickBtnOne});
  if (ten_) ten_->addEventListener({this, &SweepPanel::onClickBtnTen});
  sweepButton_ = layout->requireChild<OvButton>("SweepBtn");
  if (sweepButton_) sweepButton_->addTouchEventListener({this, &SweepPanel::onSweepBtnClick});
}

// Resets the panel for a new visit and may be called before the panel was ever shown, as it builds
// the widgets if needed. The boxes and count_ are set together so that they agree, and the empty
// array clears the rows of an earlier sweep. With an AP cost of 6 the two prices read 6 and 60.
void SweepPanel::initWithStartStatus() {
  if (!isInitialized()) initPanel();
  if (word_) word_->setVisible(false);
  if (costOne_) costOne_->setText(SmallPoint::getAPCost());
  if (costTen_) costTen_->setText(SmallPoint::getAPCost() * kManySweeps);
  if (one_) one_->setSelectedState(true);
  if (ten_) ten_->setSelectedState(false);
  count_ = 1;
  if (list_) list_->setDataProvider(platform::Array::create());
}

// Makes the two check boxes act as a pair. Both are set from count_ again on each tap, so tapping
// the box that is already ticked cannot leave the pair without a tick.
void SweepPanel::onCheckBox(int count) {
  // While a sweep is out or plays back, the boxes keep showing the count it was sent with.
  if (!isSweepOut()) count_ = count;
  if (one_) one_->setSelectedState(count_ == 1);
  if (ten_) ten_->setSelectedState(count_ == kManySweeps);
}

// Covers two stretches of one sweep: the wait for the answer, known from the pending request, and
// the playback, known from playing_.
bool SweepPanel::isSweepOut() const { return playing_ || GameNetWork::getPendingRequest(kRequestCode); }

void SweepPanel::onClickBtnOne(platform::Object*, CheckBoxEventType) { onCheckBox(1); }

void SweepPanel::onClickBtnTen(platform::Object*, CheckBoxEventType) { onCheckBox(kManySweeps); }

void SweepPanel::onSweepBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || isSweepOut()) return;
  // The check covers the AP for the whole batch, so ten sweeps at 6 AP are tested against 60
  // before anything is sent.
  if (!player()->canSweep(SmallPoint::getAPCost() * count_)) return;
  ExploreNetWork::getInstance()->sweep(pointId_, count_, {this, &SweepPanel::onSweepResponse});
}

void SweepPanel::onSweepResponse(const rapidjson::Value& answer, const std::string& query) {
  const int status = intOf(answer, "status");
  // A refused sweep leaves the list, the AP and the rewards as they were.
  if (status != 0) {
    card_screens::errorWarning(kRequestCode, status);
    return;
  }
  if (list_) list_->scrollToFirst();
  // The count the request was sent with: the boxes may show another by now.
  const int count = std::max(1, platform::parseInt(GameNetWork::getParameter(query, "t=")));
  // The split's remainder goes to the last sweep, so the records add up to what the server gave.
  const int exp = intOf(answer, "EXP");
  const int gold = intOf(answer, "gold");
  const rapidjson::Value& got = GameUtils::SafeGetValue(answer, "got");
  platform::Array* records = platform::Array::create();
  for (int i = 0; i < count; ++i) {
    const bool last = i == count - 1;
    // 105 EXP over 10 sweeps gives nine records of 10 and a last one of 15. Gold is split in the
    // same way, so these per-sweep figures are shares of a total and not separate server values.
    SweepResultVO* record =
        SweepResultVO::create(i, exp / count + (last ? exp % count : 0), gold / count + (last ? gold % count : 0));
    // The cards do come per sweep, matched by position. A sweep with no entry, or an entry without
    // "nc", keeps an empty card array and still gets its row.
    if (got.IsArray() && i < static_cast<int>(got.Size()) && got[i].IsObject() && got[i].HasMember("nc")) {
      const rapidjson::Value& cards = got[i]["nc"];
      for (rapidjson::SizeType k = 0; cards.IsArray() && k < cards.Size(); ++k) {
        if (CardVO* card = CardVO::create(cards[k])) record->getItems()->add(card);
      }
    }
    records->add(record);
  }
  platform::Array* cardResults = platform::Array::create();
  const rapidjson::Value& changes = GameUtils::SafeGetValue(answer, "c");
  if (changes.IsArray()) {
    for (const rapidjson::Value& change : changes.GetArray()) {
      CardVO* card = CardFunction::getInstance()->GetCardByInstanceID(
          GameUtils::SafeGetString(GameUtils::SafeGetValue(change, "ucid")));
      // Without the card's new EXP there is no gain to show: read as 0 it would take the card's EXP away.
      const auto exp = GameUtils::SafeFindInt(change, "cEXP");
      if (!card || !exp) continue;
      // The row gets a copy, so the owned card can stay unchanged until the playback ends. The
      // gain is the new EXP less the EXP held now: 150 in the answer against 120 held gives 30.
      CardVO* copy = card->clone();
      cardResults->add(CardEXPResultLIRVO::create(*exp - card->cEXP, copy, intOf(change, "warning")));
    }
  }
  setData(records, cardResults);
  showResult();
  // The AP is taken off here for the count that was sent, and only after a successful status: 10
  // sweeps at 6 AP subtract 60.
  player()->AddAP(-SmallPoint::getAPCost() * count, false);
  // Found in whichever element of the answer holds them, as the other members are.
  if (const auto secret = GameUtils::SafeFindInt(answer, "secret")) {
    pendingSecretId_ = *secret;
    pendingSecretDeadTime_ = intOf(answer, "secretDeadTime");
  } else {
    pendingSecretId_ = pendingSecretDeadTime_ = 0;
  }
  pendingMagicStoreTime_ = GameUtils::SafeFindInt(answer, "mallDeadTime").value_or(0);
}

// Books the cards and the gold at once but leaves the EXP in totalExp_ and cardResults_ for the
// end of the playback. The summary row takes the player's level and EXP when it is given its data
// and animates the gain from there, so adding the EXP here would make it start from the new
// values.
void SweepPanel::setData(platform::Array* records, platform::Array* cardResults) {
  int totalGold = 0;
  totalExp_ = 0;
  for (const auto& object : *records) {
    auto* record = static_cast<SweepResultVO*>(object.get());
    totalExp_ += record->exp;
    totalGold += record->gold;
    for (const auto& card : *record->getItems())
      CardFunction::getInstance()->AddNewCard(static_cast<CardVO*>(card.get()));
  }
  SweepResultVO* summary = SweepResultVO::create(records->count(), totalExp_, totalGold);
  summary->isSummary = true;
  for (const auto& result : *cardResults) summary->getItems()->add(result.get());
  cardResults_ = cardResults;
  platform::Array* rows = platform::Array::create();
  for (const auto& record : *records) rows->add(record.get());
  // The summary has to be the last row, because the playback follows the order of the array.
  rows->add(summary);
  if (list_) list_->setDataProvider(rows);
  player()->AddGold(totalGold);
}

// Starts the playback at the first row. playing_ takes over from the finished request in
// isSweepOut(), so neither the sweep button nor the boxes can change the sweep being shown.
void SweepPanel::showResult() {
  shownIndex_ = 0;
  playing_ = true;
  if (word_) word_->setVisible(false);
  // Off before the first result plays: a list without rows ends the playback at once, giving the touches back.
  OvSceneManager::sharedManager()->setCrtLayerTouchEnabled(false);
  showNextResult();
}

// Shows one row and returns, and the row's result event calls back through time2ShowNext(). Once
// shownIndex_ passes the last row, or when there is no list, it books the EXP and ends the
// playback. With 10 sweeps there are 11 rows, so the EXP is booked when the index reaches 11.
void SweepPanel::showNextResult() {
  platform::Array* rows = list_ ? list_->getAllItemRenders() : nullptr;
  if (rows && shownIndex_ < rows->count()) {
    if (auto* view = rows->at<SweepResultView>(shownIndex_)) view->show();
    return;
  }
  player()->AddEXP(totalExp_, true);
  for (const auto& object : *cardResults_) {
    auto* result = static_cast<CardEXPResultLIRVO*>(object.get());
    CardVO* copy = result->getCard();
    // Looks the owned card up again by the copy's id, since the copy was only for display. A card
    // that is no longer found is skipped.
    CardVO* card = copy ? CardFunction::getInstance()->GetCardByInstanceID(copy->ucid) : nullptr;
    if (card) card->addExp(result->gained);
  }
  onFinishShowAllResult();
}

void SweepPanel::time2ShowNext(OvListItemRender*) {
  ++shownIndex_;
  showNextResult();
}

void SweepPanel::time2Scroll(OvListItemRender* row) {
  platform::Array* rows = list_ ? list_->getAllItemRenders() : nullptr;
  auto* view = dynamic_cast<SweepResultView*>(row);
  // The first row already stands at the top, because the list was scrolled there when the answer
  // came. Later rows, the summary included, move the list by the height of one reward panel.
  if (!rows || !view || rows->indexOf(view) <= 0) return;
  list_->scroolBy({0, view->getRewardPanelSize().height}, true, 0.2f);
}

void SweepPanel::onFinishShowAllResult() {
  playing_ = false;
  if (word_) word_->setVisible(true);
  OvSceneManager::sharedManager()->setCrtLayerTouchEnabled(true);
  // Both the id and its end time are needed, so a point that came without a time is dropped.
  if (pendingSecretId_ != 0 && pendingSecretDeadTime_ != 0) {
    ExploreFunction::getInstance()->setSecretPointInfo(pendingSecretId_, pendingSecretDeadTime_);
  }
  if (pendingMagicStoreTime_ != 0) RemindFunction::getInstance()->setMagicStoreTime(pendingMagicStoreTime_);
  // Cleared so that the end of a later playback does not pass the same values on again.
  pendingSecretId_ = pendingSecretDeadTime_ = pendingMagicStoreTime_ = 0;
}
