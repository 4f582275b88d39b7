/*
 * Shows the boss challenge popup and the prize table opened from it. initPanel swaps layout
 * placeholders for live numbers, clocks, a bar and a list; setData then fills them and may run
 * again with newer values. Both lists draw through row classes whose setData takes a small data
 * object: ranking rows carry their own values, while prize rows carry only a table index and look
 * the record up when drawn or clicked. Widgets missing from the layout stay null and are skipped.
 */
#include "screens/events/HuodongBossChallenge.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/PopupManager.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "battle/BattleScene.h"
#include "data/CardVO.h"
#include "data/DataCopies.h"
#include "data/ItemVO.h"
#include "data/tables/DataManager.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "kit/OvUIBitmapNumber.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/events/HuodongBossPanel.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr float kHpTweenSeconds = 0.5f;
constexpr float kBandNumberScale = 0.5f;

std::string fontOf(const char* key) { return DynamicConfig::getInstance()->stringFromKey(key); }
int serverTime() { return OvTimeManager::getInstance()->getSystemTime(); }

// A clock showing what is left until the end time, counting down while anything is.
void showRemaining(OvTimer* clock, int endTime) {
  if (!clock) return;
  // An end time of 1000 at server time 940 leaves 60 seconds; one already past gives 0 instead of
  // a negative time.
  const int left = std::max(0, endTime - serverTime());
  // Switched off before the new time is set, because a repeated setData may find the clock still
  // running; with nothing left it stays off at zero.
  clock->startTimer(false);
  clock->setTime(left);
  if (left > 0) clock->startTimer(true, kTimerCountDown);
}

// A bitmap number in the placeholder's place, under its name.
OvUIBitmapNumber* numberOver(Widget* placeholder, const char* fontKey) {
  if (!placeholder) return nullptr;
  // Read before the placeholder is handed to create(), so the name does not depend on what
  // create() does with that widget.
  const std::string name = placeholder->getName();
  OvUIBitmapNumber* number = OvUIBitmapNumber::create(placeholder, fontOf(fontKey));
  if (number) number->setName(name);
  return number;
}

// A missing column reads as 0, and atoi also gives 0 for text that is no number, so callers cannot
// tell these from a real zero.
int prizeAt(const StructBossPrize& row, std::size_t i) {
  return i < row.prize.size() ? std::atoi(row.prize[i].c_str()) : 0;
}

}  // namespace

// HuodongIntegrationList

bool HuodongIntegrationList::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  position_ = numberOver(layout->requireChild<Widget>("Image_No.1"), "BossRankNumberName");
  nickname_ = layout->requireChild<OvText>("No.1Player");
  score_ = layout->requireChild<OvText>("PlayerIntegration");
  return true;
}

void HuodongIntegrationList::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  const auto* row = dynamic_cast<BossScoreVO*>(data);
  // Null or an object of another type leaves the texts of the previous row standing.
  if (!row) return;
  if (position_) position_->setNumber(row->position);
  if (nickname_) nickname_->setText(row->nickname);
  if (score_) score_->setText(row->score);
}

// HuodongBossChallenge

HuodongBossChallenge::~HuodongBossChallenge() = default;

bool HuodongBossChallenge::init() {
  if (!OvPanel::init()) return false;
  // Set this early because HuodongBossPanel asks a newly created popup for its panel name, to find
  // one already showing, before it calls setData.
  panelName_ = kPanelHuodongBossChallenge;
  return true;
}

void HuodongBossChallenge::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* list = layout->requireChild<Widget>("Integration")) {
    ranking_ = OvList::create(HuodongIntegrationList::create(), list, OvListDirection::kVertical, false);
  }
  bossName_ = layout->requireChild<OvText>("bossname");
  if (Widget* panel = layout->requireChild<Widget>("Panel_15")) {
    scoreNumber_ = numberOver(panel->requireChild<Widget>("MyScore"), "CardScoreNumberName");
  }
  headPlaceholder_ = layout->requireChild<Widget>("MonsterHead");
  if (Widget* clock = layout->requireChild<Widget>("Label_14")) coolDown_ = OvTimer::create(clock);
  if (Widget* clock = layout->requireChild<Widget>("Time_1")) closing_ = OvTimer::create(clock);
  if (Widget* bar = layout->requireChild<Widget>("MonsterLife_Bar")) {
    hpBar_ = UILoadingBarProxy::create(bar, kHpTweenSeconds);
  }
  if (Widget* close = layout->requireChild<Widget>("CloseButton")) {
    close->addTouchEventListener({this, &HuodongBossChallenge::onCloseBtnClicked});
  }
  if (Widget* reward = layout->requireChild<Widget>("RewardButton")) {
    reward->addTouchEventListener({this, &HuodongBossChallenge::onClickRewardBtn});
  }
  if (Widget* challenge = layout->requireChild<Widget>("ChallengeButton")) {
    challenge->addTouchEventListener({this, &HuodongBossChallenge::onClickChallenge});
  }
}

void HuodongBossChallenge::onEnter() {
  OvPanel::onEnter();
  // Hidden until the numbers arrive.
  if (scoreNumber_) scoreNumber_->setVisible(false);
}

// cdTime and closeTime are end times, not durations; showRemaining subtracts the server clock from
// them. An unknown bossId gives an empty name and an HP maximum of 0, and leaves the head as it
// was.
void HuodongBossChallenge::setData(int bossId, int score, int cdTime, int closeTime, float hpRatio,
                                   platform::Array* ranking) {
  bossId_ = bossId;
  score_ = score;
  cdTime_ = cdTime;
  closeTime_ = closeTime;
  const StructBoss* boss = DataManager::getInstance()->getDataBossInfo(bossId);
  // The boss's pic serves twice: as the id of the card that supplies name and HP, and as the file
  // name of the head icon.
  const std::string pic = boss ? std::to_string(boss->pic) : "";
  CardVO* card = boss ? getCardByCID(*DataManager::getInstance(), pic) : nullptr;
  if (bossName_) bossName_->setText(card ? card->cname : "");
  showRemaining(coolDown_, cdTime);
  showRemaining(closing_, closeTime);
  if (hpBar_) {
    hpBar_->showValueText(true);
    // Full HP comes from the card, not the server: a base of 1000 at level 3 with a growth of 12.5
    // is 1037.5, floored to 1037.
    const float maximum =
        card ? std::floor(static_cast<float>(card->baseHp) + static_cast<float>(card->getLevel()) * card->GetHpGrow())
             : 0;
    hpBar_->setMaximum(maximum, true);
    // The server's share is clamped first, so with a maximum of 1037 a ratio of 0.5 gives 518.5
    // and a ratio of 1.2 gives 1037.
    hpBar_->setValue(std::clamp(hpRatio, 0.f, 1.f) * maximum, true);
  }
  if (ranking_ && ranking) ranking_->setDataProvider(ranking);
  if (scoreNumber_) {
    scoreNumber_->setNumber(score);
    scoreNumber_->setBMFontAnchorPoint({0.5f, 0.5f});
    // Undoes the hiding done in onEnter; an onEnter that came after this would hide the number
    // again until the next setData.
    scoreNumber_->setVisible(true);
  }
  if (headPlaceholder_ && headPlaceholder_->getParent() && boss) {
    // A repeated call replaces the earlier head; without this the icons would pile up at the same
    // spot.
    if (head_) head_->removeFromParent();
    head_ = platform::ui::ImageView::create();
    head_->loadTexture(platform::format("Icon/HeadIcon/%s.png", pic));
    head_->setPosition(headPlaceholder_->getPosition());
    head_->setAnchorPoint(headPlaceholder_->getAnchorPoint());
    // Comes before setSize so that the placeholder's size holds rather than the texture's own.
    head_->ignoreContentAdaptWithSize(false);
    head_->setSize(headPlaceholder_->getSize());
    head_->setName(headPlaceholder_->getName());
    head_->setZOrder(headPlaceholder_->getZOrder());
    head_->setScale(kHeadScale);
    headPlaceholder_->getParent()->addChild(head_);
    // Hidden but kept in the tree, since the next setData reads its parent, position, size and
    // order again.
    headPlaceholder_->setVisible(false);
  }
}

void HuodongBossChallenge::onClickChallenge(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // The request carries the battle type and no boss id, so bossId_ plays no part in starting the
  // fight.
  BattleScene::getInstance()->request4BeginBattle("", BATTLE_TYPE_ACTIVITY_BOSS, BEGIN_BATTLE_NORMAL, "");
}

void HuodongBossChallenge::onClickRewardBtn(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  PopupManager::getInstance()->addPopup(HuodongBossIntegrationReward::create(), nullptr, kPanelQueue65);
}

// HuodongRewardList

bool HuodongRewardList::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  setTouchEnabled(true);
  addTouchEventListener({this, &HuodongRewardList::onTouch});
  for (int i = 0; i < 4; ++i) {
    // Widget names count from 1 and the arrays from 0: i = 0 picks Box_01, RankIcon1 and Label_1.
    const std::string n = std::to_string(i + 1);
    boxes_[i] = layout->requireChild<Widget>("Box_0" + n);
    rankIcons_[i] = layout->requireChild<Widget>("RankIcon" + n);
    labels_[i] = layout->requireChild<Widget>("Label_" + n);
  }
  if ((band_ = layout->requireChild<Widget>("PanelType_2"))) {
    // The band takes touches itself, so it needs the same listener as the row for a tap on it to
    // count as a click.
    band_->setTouchEnabled(true);
    band_->addTouchEventListener({this, &HuodongRewardList::onTouch});
    minimum_ = numberOver(band_->requireChild<Widget>("LabelType2_2"), "BattleRoundNumberName");
    maximum_ = numberOver(band_->requireChild<Widget>("LabelType2_2_2"), "BattleRoundNumberName");
    prizeText_ = band_->requireChild<OvText>("LabelType2_4");
    upperText_ = band_->requireChild<Widget>("LabelType2_2_1");
    openText_ = band_->requireChild<Widget>("LabelType2_2_3");
  }
  return true;
}

void HuodongRewardList::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  const auto* index = dynamic_cast<BossPrizeRow*>(data);
  const StructBossPrize* row = index ? DataManager::getInstance()->getDataBossPrizeInfo(index->index) : nullptr;
  // A row object can be given new data, so everything is hidden first; otherwise a rank icon could
  // stay visible under a score band. Data without a table record ends as a blank row.
  for (int i = 0; i < 4; ++i) {
    for (Widget* widget : {boxes_[i], rankIcons_[i], labels_[i]}) {
      if (widget) widget->setVisible(false);
    }
  }
  for (Widget* widget : {static_cast<Widget*>(minimum_), static_cast<Widget*>(maximum_),
                         static_cast<Widget*>(prizeText_), upperText_, openText_}) {
    if (widget) widget->setVisible(false);
  }
  if (band_) band_->setVisible(false);
  if (!row) return;
  // Type 0 is a prize for one rank, held in valMin; other types are drawn as a score band from
  // valMin to valMax.
  if (row->type == 0) {
    const int rank = row->valMin;
    // Keeps the index inside the four-element arrays: rank 3 uses index 2, while rank 5 leaves the
    // row blank.
    if (rank < 1 || rank > 4) return;
    for (Widget* widget : {boxes_[rank - 1], rankIcons_[rank - 1], labels_[rank - 1]}) {
      if (widget) widget->setVisible(true);
    }
    return;
  }
  if (band_) band_->setVisible(true);
  // An upper score of 200000 is still shown as a number; from 200001 on, openText_ takes the place
  // of the number and upperText_.
  const bool bounded = row->valMax < kOpenBandMax;
  if (upperText_) upperText_->setVisible(bounded);
  if (maximum_) {
    maximum_->setVisible(bounded);
    maximum_->setNumber(row->valMax);
    maximum_->setScale(kBandNumberScale);
  }
  if (openText_) openText_->setVisible(!bounded);
  if (minimum_) {
    minimum_->setVisible(true);
    minimum_->setNumber(row->valMin);
    minimum_->setScale(kBandNumberScale);
    const float anchorX = upperText_ ? upperText_->getPosition().x : 0;
    const int digits = static_cast<int>(std::to_string(row->valMin).size());
    // Shifts the number left by 12 plus 12 per digit from upperText_: with that at x = 200, a
    // minimum of 5000 has four digits and lands at 140. Measuring from upperText_ rather than from
    // the number's own x keeps repeated calls from drifting.
    minimum_->setPosition({anchorX - 12 - 12.f * static_cast<float>(digits), minimum_->getPosition().y});
  }
  if (prizeText_) {
    prizeText_->setVisible(true);
    prizeText_->setText(row->prize.size() > 1 ? row->prize[1] : "");
  }
}

void HuodongRewardList::onTouch(platform::Object*, TouchEventType event) {
  // Reaches HuodongBossIntegrationReward::onClickList, which initPanel registers under the same
  // event name.
  if (event == TouchEventType::kEnded) excuteListElemEvent(kClickEvent);
}

// HuodongBossIntegrationReward

void HuodongBossIntegrationReward::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* close = layout->requireChild<Widget>("CloseButton")) {
    close->addTouchEventListener({this, &HuodongBossIntegrationReward::onCloseBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("Panel_9")) {
    list_ = OvList::create(HuodongRewardList::create(), placeholder, OvListDirection::kVertical, false);
  }
  if (!list_) return;
  list_->setListElemEventHandler({this, &HuodongBossIntegrationReward::onClickList}, HuodongRewardList::kClickEvent);
  platform::Array* rows = platform::Array::create();
  // Table indexes start at 0 and the first missing one ends the loop, so a gap in the table would
  // cut off the rows after it.
  for (int i = 0; DataManager::getInstance()->getDataBossPrizeInfo(i); ++i) rows->add(BossPrizeRow::create(i));
  list_->setDataProvider(rows);
}

void HuodongBossIntegrationReward::onClickList(OvListItemRender* row) {
  const auto* index = row ? dynamic_cast<BossPrizeRow*>(row->getData()) : nullptr;
  const StructBossPrize* prize = index ? DataManager::getInstance()->getDataBossPrizeInfo(index->index) : nullptr;
  if (!prize) return;
  ItemVO* item = nullptr;
  const int type = prizeAt(*prize, 0);
  // The columns are read differently by type: an item passes column 2 as the second argument and
  // column 1 as the text, while gold passes column 1 as the second argument and an empty text.
  if (type == kObjectItem) item = ItemVO::create(kObjectItem, prizeAt(*prize, 2), std::to_string(prizeAt(*prize, 1)));
  if (type == kObjectGold) item = ItemVO::create(kObjectGold, prizeAt(*prize, 1), "");
  // A prize of any other type has no item to show, so the click does nothing.
  if (!item) return;
  // The view is not added to any parent here; it exists so that its own click handling can present
  // the prize.
  ItemView* view = ItemView::create();
  view->setVO(item);
  view->forceClick();
}
