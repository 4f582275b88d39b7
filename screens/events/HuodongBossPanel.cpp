/*
 * Runs the boss tab: a wheel of boss cards with the buff and recommended cards of the boss it
 * rests on. beforeShow asks the server for today's boss, and the tab appears only once that answer
 * arrives. Touching today's boss, or the notice of a finished boss fight, requests the boss's
 * state, and that answer builds the challenge popup. todayBoss_ decides which card is highlighted
 * and can be opened; chosenBoss_ carries the id across the second request.
 */
#include "screens/events/HuodongBossPanel.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdlib>

#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "data/CardVO.h"
#include "data/DataCopies.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/tables/DataManager.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "net/StoreNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/events/HuodongBossChallenge.h"

using platform::ui::Widget;

namespace {

// The wheel's index goes round the bosses of the week four at a time.
constexpr int kBossCycle = 4;
constexpr int kHighlightZOrder = 2;

int intOf(const rapidjson::Value& json, const char* key) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, key));
}
// In C++ the remainder takes the sign of the dividend, so -1 % 4 is -1; adding 4 and reducing
// again gives 3. The divisor must be positive.
int nonNegativeModulo(int value, int divisor) { return (value % divisor + divisor) % divisor; }

}  // namespace

// Index 1 is boss 1, index 4 boss 4, index 5 boss 1 again, and index 0 gives boss 4, so turning
// the wheel backwards works too.
int HuodongBossPanel::bossOfIndex(int index) { return nonNegativeModulo(index - 1, kBossCycle) + 1; }

// The observer added in init holds a pointer to this panel, so it must be gone before the panel
// is.
HuodongBossPanel::~HuodongBossPanel() { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

bool HuodongBossPanel::init() {
  if (!OvPanel::init()) return false;
  platform::NotificationCenter::getInstance()->addObserver({this, &HuodongBossPanel::onFinishBattle},
                                                           kBossFightWinNotification);
  return true;
}

bool HuodongBossPanel::canShow() {
  const std::string warning =
      GameModel::getInstance()->getPlayer()->getGameFuctionUnavailableWarning(GameFuction::kBoss);
  // An empty warning means the function is open to the player; otherwise its text is shown as the
  // reason for refusing.
  if (!warning.empty()) {
    card_screens::toast(warning);
    return false;
  }
  return OvPanel::canShow();
}

void HuodongBossPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  for (int i = 0; i < kSlotCount; ++i) slots_[i] = layout->requireChild<Widget>("Card0" + std::to_string(i + 1));
  label_ = layout->requireChild<OvText>("Label_9");
  if (Widget* frame = layout->requireChild<Widget>("Card_box"); frame && frame->getParent()) {
    highlight_ = frame->clone();
    // Without this the frame could take touches meant for the wheel.
    highlight_->setTouchEnabled(false);
    highlight_->setZOrder(kHighlightZOrder);
    frame->getParent()->addChild(highlight_);
    frame->setVisible(false);
  }
  Widget* placeholder = layout->requireChild<Widget>("Card_1");
  if (!placeholder || !placeholder->getParent()) return;
  wheel_ = WidgetWheel::create();
  const platform::Size size = placeholder->getSize();
  const platform::Point anchor = placeholder->getAnchorPoint();
  const platform::Point at = placeholder->getPosition();
  // Finds the placeholder's centre whatever its anchor: at (100, 50) with anchor (0, 0) and size
  // 200 by 300, the wheel goes to (200, 200).
  wheel_->setPosition({at.x + (0.5f - anchor.x) * size.width, at.y + (0.5f - anchor.y) * size.height});
  wheel_->setZOrder(placeholder->getZOrder());
  placeholder->getParent()->addChild(wheel_);
  DataManager* data = DataManager::getInstance();
  // Boss ids start at 1 and the first missing id ends the loop, so the ids must have no gaps.
  for (int id = 1; const StructBoss* boss = data->getDataBossInfo(id); ++id) {
    OvCard* card = OvCard::create(CARD_SIZE::kLarge, placeholder->clone());
    if (!card) continue;
    card->setVO(getCardByCID(*data, std::to_string(boss->pic)));
    card->setAttAndHpUnknow(true, true);
    card->setAnchorPoint({0.5f, 0.5f});
    wheel_->addWhellWidget(card);
  }
  // Hidden only after the loop, because each card is built on a clone of this widget.
  placeholder->setVisible(false);
  // From here the wheel reports turning, stopping and touches through startTouchWheel,
  // stopWheelInIdx and touchInWheel.
  wheel_->setDelegate(this);
  wheel_->resetPos();
  updatePanelInfo(1);
}

bool HuodongBossPanel::beforeShow() {
  HuodongNetWork::getInstance()->getBossOpenInfo({this, &HuodongBossPanel::onBossOpenInfoResponse});
  // Refuses to show for now; onBossOpenInfoResponse calls time2Show on success or hide on failure.
  return false;
}

void HuodongBossPanel::onBossOpenInfoResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  if (status != 0) {
    card_screens::errorWarning("36001", status);
    // The tab will not appear: it stops waiting, which lets it go.
    hide();
    return;
  }
  todayBoss_ = std::max(1, intOf(answer, "bossId"));
  updatePanelInfo(todayBoss_);
  // Bosses 1, 2, 3 and 4 become 0, 3, 2 and 1, so this number runs against the boss order and is
  // not one to pass to bossOfIndex.
  if (wheel_) wheel_->updateWithIdx(nonNegativeModulo(5 - todayBoss_, kBossCycle));
  if (highlight_) highlight_->setVisible(true);
  time2Show();
}

void HuodongBossPanel::updatePanelInfo(int bossId) {
  const StructBoss* boss = DataManager::getInstance()->getDataBossInfo(bossId);
  if (!boss) return;
  if (slots_[0]) addCard(slots_[0], boss->buffCard);
  for (int i = 0; i < kRecommendSlots; ++i) {
    // Slot 0 holds the buff card, so recommendation 0 goes to slot 1.
    Widget* slot = slots_[i + 1];
    if (!slot) continue;
    if (i < static_cast<int>(boss->recommend.size())) {
      addCard(slot, boss->recommend[i]);
    } else {
      // Clears what the previously shown boss left when this one has fewer recommendations.
      slot->removeAllChildren();
    }
  }
}

void HuodongBossPanel::addCard(Widget* slot, const std::vector<std::string>& v) {
  slot->removeAllChildren();
  // A row too short to name a card shows an empty slot.
  if (v.size() < 5) return;
  // Column 1 is the card id, column 3 the star and column 4 the quality, which is why five columns
  // are required.
  CardVO* vo = getCardByCID(*DataManager::getInstance(), v[1]);
  if (!vo) return;
  vo->star = std::atoi(v[3].c_str());
  vo->setQuality(std::atoi(v[4].c_str()));
  OvCard* card = OvCard::create(CARD_SIZE::kSmall);
  if (!card) return;
  card->setVO(vo);
  card->showIntroduceWhenClick(true);
  const platform::Size size = slot->getSize();
  card->ignoreContentAdaptWithSize(false);
  card->setSize(size);
  // Moves the card back by half the slot on both axes: a slot of 100 by 140 puts it at (-50, -70).
  card->setPosition({-size.width * 0.5f, -size.height * 0.5f});
  slot->addChild(card);
}

void HuodongBossPanel::startTouchWheel() {
  if (highlight_) highlight_->setVisible(false);
}

void HuodongBossPanel::stopWheelInIdx(int index) {
  updatePanelInfo(bossOfIndex(index));
  if (highlight_) highlight_->setVisible(bossOfIndex(index) == todayBoss_);
}

void HuodongBossPanel::touchInWheel(int index) {
  if (bossOfIndex(index) != todayBoss_) {
    card_screens::toast(card_screens::languageText("worldBossWrongTime"));
    return;
  }
  // Remembered for onBossInfoResponse, which takes the boss id from here and not from the answer.
  chosenBoss_ = todayBoss_;
  HuodongNetWork::getInstance()->getBossInfo({this, &HuodongBossPanel::onBossInfoResponse});
}

void HuodongBossPanel::onBossInfoResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = intOf(answer, "status");
  if (status != 0) {
    card_screens::errorWarning("36000", status);
    return;
  }
  platform::Array* ranking = platform::Array::create();
  const rapidjson::Value& list = GameUtils::SafeGetValue(answer, "list");
  if (list.IsArray()) {
    for (const rapidjson::Value& row : list.GetArray()) {
      // The popup shows the top ten: rows beyond the tenth are left out (a kept ruling; the padding below only
      // fills a shorter list up to ten).
      if (ranking->count() >= kRankingRows) break;
      // The count before adding is the position, so the rows run from 0 to 9, padding included.
      ranking->add(BossScoreVO::create(ranking->count(), GameUtils::SafeGetString(GameUtils::SafeGetValue(row, "uid")),
                                       GameUtils::SafeGetString(GameUtils::SafeGetValue(row, "nickname")),
                                       intOf(row, "score")));
    }
  }
  while (ranking->count() < kRankingRows) ranking->add(BossScoreVO::create(ranking->count(), "--", "--", 0));

  HuodongBossChallenge* challenge = HuodongBossChallenge::create();
  // One challenge popup at a time: a fresh answer replaces the one showing.
  PopupManager* popups = PopupManager::getInstance();
  if (OvPanel* showing = popups->getShowingPanel(challenge->getPanelName())) showing->beforeHide();
  // Posted before setData: onEnter hides the score number and setData shows it, so filling the
  // popup before it enters would leave the score hidden.
  ShowWindowNotificationData::post(challenge, static_cast<PanelName>(challenge->getPanelName()), true);
  const int maxHp = intOf(answer, "maxHp");
  // 250 of 1000 HP gives 0.25; negative HP counts as 0, and a maximum of 0 gives 0 instead of a
  // division by zero.
  const float ratio = maxHp > 0 ? static_cast<float>(std::max(0, intOf(answer, "hp"))) / static_cast<float>(maxHp) : 0;
  challenge->setData(chosenBoss_, intOf(answer, "score"), intOf(answer, "cdtime"), intOf(answer, "bossCloseTime"),
                     ratio, ranking);
}

void HuodongBossPanel::onFinishBattle(platform::Object*) {
  // With no boss chosen by touch yet, the popup falls back to today's boss; the new answer then
  // replaces a popup still showing with up-to-date HP and score.
  if (chosenBoss_ == 0) chosenBoss_ = todayBoss_;
  HuodongNetWork::getInstance()->getBossInfo({this, &HuodongBossPanel::onBossInfoResponse});
}
