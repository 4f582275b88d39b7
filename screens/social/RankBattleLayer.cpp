/*
 * Runs the arena screen: the opponents, the fights left, the cool-down, the countdown to the daily
 * reward and the purchase of more fights. Each showing and each new day ask the server, and its
 * answer updates the stored figures, the texts and the list before the window appears. The
 * purchase and battle paths work from those stored figures. Rows raise named events that the layer
 * turns into battles or profiles, and alerts and the purchase panel report back through callbacks
 * bound in this class.
 */
#include "screens/social/RankBattleLayer.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/Alert.h"
#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "data/StoreFunction.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "kit/ResourceBar2.h"
#include "net/FriendNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/cards/StoreOffers.h"
#include "screens/guide/GuideData.h"
#include "screens/social/ArenaLinks.h"
#include "screens/social/BattleRecordLayer.h"
#include "screens/social/BuyTimePanel.h"
#include "screens/social/RankBoardLayer.h"
#include "screens/social/RankBoardRewardLayer.h"
#include "screens/social/RankScreenTexts.h"

using card_screens::languageText;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// The functions here use the result without a null test, so the player has to exist before the
// arena opens.
PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

// Whether the row shows the player: by uid where the server gives the row one, else by name. A nickname alone could
// take the battle button from another player of the same name.
bool isPlayersRow(const UserVO* user) {
  if (!user->uid.empty()) return user->uid == player()->uid;
  return player()->isPlayersName(user->name);
}

}  // namespace

// OvListElementRankBattle

bool OvListElementRankBattle::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // A missing layout makes the row fail as a whole. initPanel() tests the prototype for null and
  // then goes without a list, which is why the other functions test list_.
  if (!layout) return false;
  ignoreContentAdaptWithSize(false);
  setSize(layout->getSize());
  headIcon_ = layout->requireChild<platform::ui::ImageView>("HeadIcon");
  if (headIcon_) {
    headIcon_->setTouchEnabled(true);
    headIcon_->addTouchEventListener({this, &OvListElementRankBattle::onHeadIconTouch});
  }
  level_ = layout->requireChild<OvText>("LvTF");
  name_ = layout->requireChild<OvText>("NameTF");
  rank_ = layout->requireChild<OvText>("RankTF");
  winRate_ = layout->requireChild<OvText>("WinRateTF");
  battleTimes_ = layout->requireChild<OvText>("BattleTimesTF");
  if (auto* text = layout->getChild<OvText>("WinRateDesTF")) text->setText(languageText("winRate"));
  if (auto* text = layout->getChild<OvText>("BattleTimesDesTF")) text->setText(languageText("battleTimes"));
  battleButton_ = layout->requireChild<OvButton>("BattleButton");
  if (battleButton_) battleButton_->addTouchEventListener({this, &OvListElementRankBattle::onBattleTouch});
  return true;
}

void OvListElementRankBattle::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* user = dynamic_cast<UserVO*>(data);
  if (!user) return;
  if (headIcon_) headIcon_->loadTexture(rank_screens::headIconImage(user->userIcon));
  if (level_) level_->setText(user->level);
  if (name_) name_->setText(user->name);
  if (rank_) rank_->setText(languageText("rank") + std::to_string(user->rank));
  // A rate of 55 is shown as "55%"; the value is taken as whole percent and not as a fraction.
  if (winRate_) winRate_->setText(std::to_string(user->rate) + "%");
  if (battleTimes_) battleTimes_->setText(user->times);
  if (battleButton_) {
    const bool own = isPlayersRow(user);
    // Visibility and touch are set in both directions, because a row that last showed the player
    // may now show an opponent. guideProcess() also relies on the hidden button to pass over the
    // player's own row.
    battleButton_->setVisible(!own);
    battleButton_->setTouchEnabled(!own);
  }
}

void OvListElementRankBattle::onHeadIconTouch(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) excuteListElemEvent("showFriendInfo");
}

void OvListElementRankBattle::onBattleTouch(platform::Object*, TouchEventType event) {
  // This name and "showFriendInfo" must match the strings registered in initPanel().
  if (event == TouchEventType::kEnded) excuteListElemEvent("onButtonClick");
}

// RankBattleLayer

RankBattleLayer::~RankBattleLayer() = default;

bool RankBattleLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelRankBattle;
  setComponentName("RankBattleLayer");
  // One purchase panel serves the layer for its whole life; onAddClick() sets its limits and title
  // anew at each opening.
  buyTimePanel_ = BuyTimePanel::create();
  buyTimePanel_->setConfirmHandler({this, &RankBattleLayer::buyTimeConfirm});
  // The panel asks back for the price and is not handed a table, since the prices arrive later
  // with the server's answer and depend on how many purchases were already made.
  buyTimePanel_->setPriceFunction({this, &RankBattleLayer::buyTimePriceFuc});
  return true;
}

void RankBattleLayer::initPanel() {
  OvPanel::initPanel();
  // Made before the layout is loaded and reused for whichever row is touched; showFriendInfo()
  // fills it with the chosen player.
  profile_ = arena_links::createProfile();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (auto* back = layout->requireChild<OvButton>("BackButton")) {
    back->addTouchEventListener({this, &RankBattleLayer::onCloseBtnClicked});
  }
  if (auto* hint = layout->getChild<OvText>("hintText")) hint->setText(languageText("nextGetRankRewardTime"));
  if (Widget* placeholder = layout->requireChild<Widget>("timerText")) rewardTimer_ = OvTimer::create(placeholder);
  if (Widget* placeholder = layout->requireChild<Widget>("CDText")) cdTimer_ = OvTimer::create(placeholder);
  if (cdTimer_) cdTimer_->setTimeDisplayType(kDisplayMS);
  selfRankText_ = layout->requireChild<OvText>("selfRankText");
  leftTimeText_ = layout->requireChild<OvText>("LeftTimeTF");
  if (Widget* placeholder = layout->requireChild<Widget>("ScrollView")) {
    if (OvListElementRankBattle* prototype = OvListElementRankBattle::create()) {
      list_ = OvList::create(prototype, placeholder, OvListDirection::kVertical, true);
    }
  }
  if (list_) {
    list_->setListElemEventHandler({this, &RankBattleLayer::PressBattleButton}, "onButtonClick");
    list_->setListElemEventHandler({this, &RankBattleLayer::showFriendInfo}, "showFriendInfo");
  }
  // Finds a button by name and binds one of the four touch handlers below; a button the layout
  // lacks is skipped.
  const auto listen = [&](const char* name, void (RankBattleLayer::*handler)(platform::Object*, TouchEventType)) {
    if (auto* button = layout->requireChild<OvButton>(name)) button->addTouchEventListener({this, handler});
  };
  listen("battleRecordButton", &RankBattleLayer::onRecordClick);
  listen("rankBoardButton", &RankBattleLayer::onRankBoardClick);
  listen("rankBoardRewardButton", &RankBattleLayer::onRankRewardClick);
  listen("add", &RankBattleLayer::onAddClick);
  remind_ = layout->getChildByName("Remind");
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

bool RankBattleLayer::canShow() { return card_screens::isFunctionOpen(GameFuction::kRankBattle); }

bool RankBattleLayer::beforeShow() {
  refresh();
  // False keeps the window back until the answer handler calls time2Show(), so it does not appear
  // with old opponents.
  return false;
}

void RankBattleLayer::onShow(OvPanel* closedPanel) {
  OvPanel::onShow(closedPanel);
  // The flag is read again at each showing, so the mark follows changes made while the arena was
  // closed.
  if (remind_) remind_->setVisible(RemindFunction::getInstance()->getFlag(kViewUpdateRankBattle));
}

void RankBattleLayer::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

void RankBattleLayer::onEnter() {
  OvPanel::onEnter();
  auto* center = platform::NotificationCenter::getInstance();
  // These two registrations pair with the removals in onExit(). A third observer added here needs
  // its removal there, or it would go on being notified while the layer is off the stage.
  center->addObserver({this, &RankBattleLayer::refreshRewardGetTime}, kSystemTimeChangedNotification);
  center->addObserver({this, &RankBattleLayer::onNewDay}, kNewDayComesNotification);
  // Called directly as well, because a time change that happened before the observer was
  // registered sent nothing to this layer.
  refreshRewardGetTime();
}

void RankBattleLayer::onExit() {
  auto* center = platform::NotificationCenter::getInstance();
  center->removeObserver(this, kSystemTimeChangedNotification);
  center->removeObserver(this, kNewDayComesNotification);
  OvPanel::onExit();
}

// A new day changes what the server reports, so the figures are asked for again and not reset
// locally.
void RankBattleLayer::onNewDay(platform::Object*) { refresh(); }

void RankBattleLayer::refresh() {
  PVPNetWork::getInstance()->enterRankBattle({this, &RankBattleLayer::HTTP_RECEIVE_EnterRankBattle}, {},
                                             {this, &RankBattleLayer::onEnterRankBattleFail});
}

void RankBattleLayer::onEnterRankBattleFail(const std::string&) { onHttpRequestFail(""); }

void RankBattleLayer::HTTP_RECEIVE_EnterRankBattle(const rapidjson::Value& answer, const std::string&) {
  const auto value = [&](const char* key) -> const rapidjson::Value& { return GameUtils::SafeGetValue(answer, key); };
  const int status = GameUtils::SafeGetInt(value("status"));
  // Checked before the first assignment below, so a refused answer leaves the earlier figures and
  // the list untouched.
  if (status != 0) {
    card_screens::errorWarning("20000", status);
    onHttpRequestFail("");
    return;
  }
  // A figure or the opponents the answer leaves out keep what the arena showed, rather than 0 fights or no rank.
  if (GameUtils::SafeSetInt(answer, "battletimes", leftTimes_) && leftTimeText_) leftTimeText_->setText(leftTimes_);
  if (GameUtils::SafeSetInt(answer, "selfRank", selfRank_) && selfRankText_) selfRankText_->setText(selfRank_);
  GameUtils::SafeSetInt(answer, "winrate", winRate_);
  // Feeds both the price and the purchases left: buyTimePriceFuc() starts at this position in the
  // price list, and getLeftBuyTime() subtracts it from the limit.
  GameUtils::SafeSetInt(answer, "buyTimes", buyTimes_);
  if (auto prices = GameUtils::SafeFindVector(answer, "buyPrice")) buyPrice_ = std::move(*prices);
  // cdTime_ stays at the value the server sent while the timer counts down from it, so
  // getCoolDown() prefers the timer.
  if (GameUtils::SafeSetInt(answer, "cdtime", cdTime_) && cdTimer_) {
    cdTimer_->setTime(cdTime_);
    cdTimer_->startTimer(true, kTimerCountDown);
  }
  if (const rapidjson::Value* data = GameUtils::SafeFindArray(answer, "data")) {
    // The references keep the new users alive through the sorting, until the array given to the
    // list holds them.
    std::vector<platform::Ref<UserVO>> users;
    for (const rapidjson::Value& element : data->GetArray()) {
      UserVO* user = UserVO::create();
      user->InitByJson(element);
      users.emplace_back(user);
    }
    // The sort is stable, so users that CompareRankUp() treats as equal keep the server's order
    // and do not change places between refreshes.
    std::ranges::stable_sort(users, [](const auto& a, const auto& b) { return CompareRankUp(a.get(), b.get()); });
    platform::Array* rows = platform::Array::create();
    for (const auto& user : users) rows->add(user);
    if (list_) list_->setDataProvider(rows);
  }
  time2Show();
}

void RankBattleLayer::refreshRewardGetTime(platform::Object*) {
  if (!rewardTimer_) return;
  const int passed = OvTimeManager::getInstance()->getTodayPassedTime();
  // Take a reward 1000 seconds into the day. At second 400 the wait is 600. At second 1600 the
  // difference is -600, today's reward is past, and the wait runs to tomorrow's: 1000 + 86400 -
  // 1600 = 85800. At second 1000 exactly the result is 0, which still counts as today.
  int left = kRewardTime - passed;
  if (left < 0) left = kRewardTime + kSecondsPerDay - passed;
  // This function runs again whenever the system time changes, while the countdown is going. The
  // timer is stopped, set and started anew, so it counts from the corrected value.
  rewardTimer_->startTimer(false);
  rewardTimer_->setTime(left);
  rewardTimer_->startTimer(true, kTimerCountDown, {}, kSecondsPerDay);
}

// Gives the time still to wait. Without a timer widget it falls back to the server's last figure,
// which does not count down.
int RankBattleLayer::getCoolDown() const { return cdTimer_ ? cdTimer_->getTime() : cdTime_; }

int RankBattleLayer::buyTimePriceFuc(int n) {
  // Also guards the size() - 1 below, which would wrap around to a huge index for an empty list.
  // The 0 is not an offer: buyTimeConfirm() refuses a purchase when there are no prices.
  if (buyPrice_.empty()) return 0;
  int sum = 0;
  for (int i = 0; i < n; ++i) {
    // Each further purchase takes the next price, and past the end the last price repeats. With
    // prices 10, 20, 30 and one purchase made, n = 3 uses indices 1, 2 and 3, the last one held at
    // 2, which makes 20 + 30 + 30 = 80. The lower bound is applied before the cast, since a
    // negative number would turn into a huge unsigned one.
    const std::size_t index = static_cast<std::size_t>(std::max(0, buyTimes_ + i));
    sum += buyPrice_[std::min(index, buyPrice_.size() - 1)];
  }
  return sum;
}

int RankBattleLayer::getLeftBuyTime() {
  const StructVIP* power = player()->getVIPPower();
  // A limit of 5 with 2 purchases made leaves 3. Without a privilege entry the limit counts as 0,
  // so the result can be negative; callers have to compare with <= 0 and not with == 0.
  return (power ? power->rankBattle : 0) - buyTimes_;
}

void RankBattleLayer::onAddClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  const int vipLevel = player()->getVIPLevel();
  // Players without a privilege level get a message and never see the panel.
  if (vipLevel == 0) {
    card_screens::toast(rank_screens::configText("notEnoughVipLevel"));
    return;
  }
  ShowWindowNotificationData::post(buyTimePanel_, kPanelCurrentQueue, true);
  const int left = getLeftBuyTime();
  // With 3 purchases left the panel runs from 1 to 3 and starts at 1. With none left the minimum,
  // maximum and starting value are all 0, so the minimum never exceeds the maximum.
  const int least = left > 0 ? 1 : 0;
  buyTimePanel_->setNumericMinimum(least);
  buyTimePanel_->setNumericMaximum(std::max(left, 0));
  buyTimePanel_->setNumericValue(least);
  std::string title = languageText("buyRankBattleTimeNoti");
  GameUtils::stringReplace(title, "%A", std::to_string(vipLevel));
  GameUtils::stringReplace(title, "%B", std::to_string(left));
  buyTimePanel_->setTitle(title);
}

// Tests the limit and the price again at confirmation, because an answer that came while the panel
// was open may have changed both. The comparison with the diamonds is strict: a price of 80 passes
// with exactly 80 diamonds and brings up the alert with 79.
void RankBattleLayer::buyTimeConfirm(int n) {
  // Without a price list the server has not offered any purchase: it has no price, and is never free.
  if (getLeftBuyTime() <= 0 || buyPrice_.empty()) {
    card_screens::toast(languageText("noMoreBattleTimes2"));
  } else if (player()->getDiamond() < buyTimePriceFuc(n)) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
  } else {
    // Nothing is counted or charged here; the figures change in onBuyTimeFinish(), after the
    // server has agreed.
    PVPNetWork::getInstance()->buyRankTimes(n, {this, &RankBattleLayer::onBuyTimeFinish});
  }
}

void RankBattleLayer::onBuyTimeFinish(const rapidjson::Value& answer, const std::string&) {
  const auto value = [&](const char* key) -> const rapidjson::Value& { return GameUtils::SafeGetValue(answer, key); };
  const int status = GameUtils::SafeGetInt(value("status"));
  // A refusal returns before the counts and the diamonds are touched.
  if (status != 0) {
    card_screens::errorWarning("20004", status);
    return;
  }
  // Counts the answer leaves out are kept: 0 left would block the fights just bought.
  if (GameUtils::SafeSetInt(answer, "leftTimes", leftTimes_) && leftTimeText_) leftTimeText_->setText(leftTimes_);
  GameUtils::SafeSetInt(answer, "buyTimes", buyTimes_);
  // Comes after the status check, so diamonds are taken for a purchase that went through and not
  // for a refused one.
  store_offers::takeDiamonds(answer);
}

void RankBattleLayer::PressBattleButton(OvListItemRender* row) {
  auto* opponent = row ? dynamic_cast<UserVO*>(row->getData()) : nullptr;
  if (!opponent) return;
  const int coolDown = getCoolDown();
  // Tested before the cool-down, so a player with no fights left is not asked about the waiting
  // time first. With fights left and the cool-down over, the battle starts at once.
  if (leftTimes_ <= 0) {
    card_screens::toast(languageText("noMoreBattleTimes"));
  } else if (coolDown > 0) {
    // The alert's callback is told the button and not the opponent, so the choice has to be
    // remembered here until then.
    chosen_ = opponent;
    AlertManager::getInstance()->show(languageText("noCoolingTime"), Alert::kYes | Alert::kNo,
                                      {this, &RankBattleLayer::onClickTrue});
  } else {
    startBattle(opponent, 0);
  }
}

void RankBattleLayer::onClickTrue(int button, platform::Object*) {
  // Option 1 marks a battle the player agreed to start during the cool-down; PressBattleButton()
  // passes 0 when there is nothing left to wait for.
  if (button == Alert::kYes && chosen_) startBattle(chosen_, 1);
}

void RankBattleLayer::startBattle(UserVO* opponent, int option) { arena_links::beginRankBattle(opponent->uid, option); }

void RankBattleLayer::showFriendInfo(OvListItemRender* row) {
  auto* user = row ? dynamic_cast<UserVO*>(row->getData()) : nullptr;
  if (!user || !profile_) return;
  // The same profile panel is posted for each touched row and then pointed at that row's user by
  // uid.
  ShowWindowNotificationData::post(profile_, kPanelCurrentQueue, true);
  arena_links::showProfileOf(profile_, user->uid);
}

void RankBattleLayer::onRecordClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  BattleRecordLayer* records = BattleRecordLayer::create();
  if (!records) return;
  // The record window gets the fights left as they stand at this moment; it is a new window at
  // each touch, so the figure is handed over again each time.
  records->setChances(leftTimes_);
  ShowWindowNotificationData::post(records, kPanelCurrentQueue, true);
}

void RankBattleLayer::onRankBoardClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  RankBoardLayer* board = RankBoardLayer::create();
  if (!board) return;
  ShowWindowNotificationData::post(board, kPanelCurrentQueue, true);
  // Rank and win rate come from the arena's last answer, so they are as fresh as the last
  // refresh().
  board->setMyRank(selfRank_, winRate_);
}

void RankBattleLayer::onRankRewardClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  RankBoardRewardLayer* rewards = RankBoardRewardLayer::create();
  if (!rewards) return;
  ShowWindowNotificationData::post(rewards, kPanelCurrentQueue, true);
  rewards->setMyRank(selfRank_);
}

void RankBattleLayer::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  // The arena has something to point at in sub-step 1 alone; the base class has already handled
  // the step in the line before.
  if (step->subSeq != 1 || !list_) return;
  // The search below starts at the last row, so the list is scrolled there first to have the
  // button in view when it is marked.
  list_->scrollToLast();
  Widget* target = nullptr;
  OvListRender* render = list_->getListRender();
  // Goes upwards from the last row to the first visible battle button. If the player holds the
  // last of five rows, row 4 has its button hidden and row 3 becomes the target.
  for (int i = render->getRowCount() - 1; i >= 0 && !target; --i) {
    auto* row = dynamic_cast<OvListElementRankBattle*>(render->getRow(i));
    if (row && row->getBattleButton() && row->getBattleButton()->isVisible()) target = row->getBattleButton();
  }
  card_powerup::maskAndIndicate(target, step);
}
