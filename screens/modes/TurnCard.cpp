/*
 * Runs a board of up to 25 cards that hide prizes or monsters, plus two popups listing monsters
 * and past records. Server answers fill the board's counters and cells, and updateItem turns the
 * cells into card widgets. A touched card asks the board about chances and skill points, sends its
 * own turn request and reports back through onCardTurned. Prize cards leave after a short stay,
 * monster cards after a won battle. Each removal calls playAction, which shows the reward box once
 * the board is empty. A battle begun from the monster list sets the board's battleMid_, so winning
 * it clears the matching card too.
 */
#include "screens/modes/TurnCard.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <vector>

#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "battle/BattleScene.h"
#include "data/DataCopies.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/StoreFunction.h"
#include "data/tables/DataManager.h"
#include "kit/ItemView.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "kit/ResourceBar2.h"
#include "net/ExploreNetWork.h"
#include "platform/Action.h"
#include "platform/NotificationCenter.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/StoreOffers.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens/modes/ModeScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// Five rows of five. cellPosition and the server's cell keys "1" to "25" both rest on this layout,
// so the number can't change alone.
constexpr int kCells = 25;
// How many points below the skill point maximum the player is first warned, see
// confirmSkillPoints.
constexpr int kSkillPointMargin = 10;
constexpr int kMonsterItem = 15;
constexpr int kStrongMonsterItem = 16;
// Marks the tutorial pause set in guideProcess, so releaseShuffleWait ends that pause and leaves
// one with another tag alone.
constexpr int kGuidePauseTag = 9;
// Seconds for each half of a flip: the card narrows for 0.15 and widens for 0.15, so a whole flip
// takes 0.3.
constexpr float kHalfFlip = 0.15f;
constexpr float kPrizeStay = 2;
constexpr platform::Color kWhite{255, 255, 255};
constexpr platform::Color kBlack{0, 0, 0};
constexpr platform::Color kRed{255, 0, 0};

std::string text(const std::string& key) { return card_screens::languageText(key); }
PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }
int now() { return OvTimeManager::getInstance()->getSystemTime(); }
int statusOf(const rapidjson::Value& answer) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "status"));
}
int intOf(const rapidjson::Value& json, const char* key) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, key));
}
std::string textOf(const rapidjson::Value& json, const char* key) {
  return GameUtils::SafeGetString(GameUtils::SafeGetValue(json, key));
}
const StructDemonElement* elementOf(int eid) { return DataManager::getInstance()->getDemonElement(eid); }

// The prize of an element's values: [type, count], or [type, id, count] for cards and items.
ItemVO* prizeOf(const std::vector<int>& values) {
  if (values.empty()) return nullptr;
  const int type = values[0];
  const bool withId = type == kObjectCard || type == kObjectItem;
  const int count = values.size() > (withId ? 2u : 1u) ? values[withId ? 2 : 1] : 0;
  const std::string id = withId && values.size() > 1 ? std::to_string(values[1]) : "";
  if (type == kObjectItem) return ItemVO::create(id, count, "");
  return ItemVO::create(static_cast<ObjectType>(type), count, id);
}

// An item is named from the item table by its id, other types by a language key taken from kNames.
// The table has entries 0 to 16, so the range check before the lookup must move with its length.
// An unknown item or a type outside 1 to 16 gives an empty name.
std::string prizeName(const std::vector<int>& values) {
  static const char* const kNames[] = {
      "",   "card",    "gold",       "",      "magic",           "exp",   "diamond", "starCard", "card",
      "ap", "cardExp", "skillPoint", "stone", "friendshipPoint", "magic", "item",    "starCard"};
  if (values.empty()) return "";
  const int type = values[0];
  if (type == kObjectItem) {
    ItemVO* item = values.size() > 1 ? getItemInfo(*DataManager::getInstance(), std::to_string(values[1])) : nullptr;
    return item ? item->getItemName(true) : "";
  }
  return type >= 1 && type <= 16 ? text(kNames[type]) : "";
}

// Puts a fresh icon in the placeholder and scales it to the placeholder's size. The old children
// go first, so a card or row that is given new data does not stack icons. The icon takes no
// touches itself; the card or the row's button handles them.
ItemView* itemViewIn(Widget* placeholder, ItemVO* item) {
  if (!placeholder) return nullptr;
  placeholder->removeAllChildren();
  ItemView* view = ItemView::create();
  view->setVO(item);
  view->setTouchEnabled(false);
  view->setCustomSize(placeholder->getContentSize());
  placeholder->addChild(view);
  return view;
}

void setTimerColour(OvTimer* timer, platform::Color colour) {
  if (timer && timer->getLabel()) timer->getLabel()->setColor(colour);
}

}  // namespace

DevilListVo* DevilListVo::create(const rapidjson::Value& json) {
  auto* devil = platform::make<DevilListVo>();
  devil->did = intOf(json, "did");
  devil->p = textOf(json, "p");
  devil->n = textOf(json, "n");
  devil->mn = textOf(json, "mn");
  devil->ml = intOf(json, "ml");
  devil->hpScale = intOf(json, "hpScale");
  devil->bt = intOf(json, "bt");
  devil->lt = intOf(json, "lt");
  return devil;
}

RecordVo* RecordVo::create(const rapidjson::Value& json) {
  auto* record = platform::make<RecordVo>();
  record->addTime = intOf(json, "addTime");
  record->mid = intOf(json, "mid");
  record->anickname = textOf(json, "anickname");
  // The sentence is picked here by type, 0 for one text and any other number for the second. The
  // journal row later formats it with anickname.
  record->format = text(intOf(json, "type") != 0 ? "turnCardHelpType1" : "turnCardHelpType0");
  return record;
}

// TurnCardItem

bool TurnCardItem::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  const platform::Size size = layout->getContentSize();
  setSize(size);
  // The middle anchor goes with cellPosition, which gives cell centres. It also makes the flip
  // narrow the card towards its own middle instead of one edge.
  setAnchorPoint({0.5f, 0.5f});
  back_ = layout->requireChild<Widget>("CardBack");
  face_ = layout->requireChild<Widget>("Card");
  fleeLabel_ = layout->requireChild<Widget>("FleeLabel");
  props_ = layout->requireChild<Widget>("PropsIcon");
  timer_ = OvTimer::create(layout->requireChild<Widget>("Time_1"));
  setTouchEnabled(true);
  addTouchEventListener({this, &TurnCardItem::onTouch});
  return true;
}

bool TurnCardItem::isMonster() const {
  const StructDemonElement* element = elementOf(eid_);
  return element && element->etype == 0;
}

// Shows the card's contents uncovered; updateItem decides afterwards whether and when to cover it.
// Data of another type is ignored and leaves the card as it was.
void TurnCardItem::setData(platform::Object* data) {
  auto* cell = dynamic_cast<TurnCardItemVo*>(data);
  if (!cell) return;
  OvListItemRender::setData(cell);
  eid_ = cell->eid;
  mid_ = cell->mid;
  leaveTime_ = cell->leaveTime;
  index_ = cell->index;
  const StructDemonElement* element = elementOf(eid_);
  const std::vector<int> values = element ? element->val : std::vector<int>{};
  // -1 marks a prize card, and onTouch, onTurnFinish and the tutorial test for it. For a monster
  // it becomes the id in the monster table, which picks the picture. That is not mid_, the id sent
  // to start the battle.
  shownMid_ = -1;
  // Either sign is enough for a monster: an id from the server, or an element of type 0 that has
  // not been turned yet and so has no id.
  if (mid_ != 0 || (element && element->etype == 0)) {
    shownMid_ = values.empty() ? 0 : values[0];
    showMonster();
  } else {
    itemViewIn(props_, prizeOf(values));
    for (Widget* widget : {back_, face_, fleeLabel_}) {
      if (widget) widget->setVisible(false);
    }
    if (timer_) timer_->setVisible(false);
    if (props_) props_->setVisible(true);
  }
}

void TurnCardItem::showMonster() {
  const StructDemonMonsterElement* monster = DataManager::getInstance()->getDemonMonster(shownMid_);
  // A monster missing from the table is drawn as a normal one.
  const int type = monster && monster->difficult != 0 ? kStrongMonsterItem : kMonsterItem;
  itemViewIn(face_, ItemVO::create(static_cast<ObjectType>(type), 1, std::to_string(shownMid_)));
  if (face_) face_->setVisible(true);
  if (back_) back_->setVisible(false);
  if (props_) props_->setVisible(false);
  showLeaveTime(kWhite);
}

// leaveTime_ is a moment in system time, not a duration. With leaveTime_ 1000 and a clock of 940
// the timer counts down from 60 in the given colour; at 1005 the rest is clamped to 0, the timer
// is red and the flee label shows. Zero or less means no deadline, and both widgets are hidden.
void TurnCardItem::showLeaveTime(platform::Color timeLeftColour) {
  if (leaveTime_ <= 0) {
    if (fleeLabel_) fleeLabel_->setVisible(false);
    if (timer_) timer_->setVisible(false);
    return;
  }
  const int left = std::max(leaveTime_ - now(), 0);
  if (timer_) {
    timer_->setTime(left);
    timer_->startTimer(true, kTimerCountDown, {this, &TurnCardItem::escape});
    timer_->setVisible(true);
    setTimerColour(timer_, left > 0 ? timeLeftColour : kRed);
  }
  if (fleeLabel_) fleeLabel_->setVisible(left <= 0);
}

// Called by the timer when the countdown runs out while the card is on view. It brings the card to
// the same look showLeaveTime gives one whose time has already passed.
void TurnCardItem::escape(OvTimer*) {
  if (fleeLabel_) fleeLabel_->setVisible(true);
  setTimerColour(timer_, kRed);
}

void TurnCardItem::coverCard() {
  if (back_) back_->setVisible(true);
  // Set directly, with no flip. The later setStatus to the face would return at once if the status
  // did not say back here.
  status_ = CARD_STATUS_BACK;
}

// A call with the status the card already has does nothing, and its callback is dropped. Otherwise
// the callback is kept in pending_ and run by onTurnFinish, with or without animation.
void TurnCardItem::setStatus(CardStatus status, bool animated, const platform::Callback<void()>& callback) {
  if (status == status_) return;
  status_ = status;
  pending_ = callback;
  // A flip still running is stopped first, so its half and finish calls can't act on the new
  // status.
  stopActionByTag(kFlipTag);
  if (!animated) {
    onTurnHalf();
    onTurnFinish();
    return;
  }
  using namespace platform::action;
  platform::Action* flip =
      sequence({scaleTo(kHalfFlip, 0, 1), call(platform::Callback<void()>{this, &TurnCardItem::onTurnHalf}),
                scaleTo(kHalfFlip, 1, 1), call(platform::Callback<void()>{this, &TurnCardItem::onTurnFinish})});
  flip->setTag(kFlipTag);
  runAction(flip);
}

// Runs when the card is scaled to zero width, so the change from back to front is not seen.
void TurnCardItem::onTurnHalf() {
  if (back_) back_->setVisible(false);
}

void TurnCardItem::onTurnFinish() {
  // pending_ is emptied before the call, so a callback that starts another flip can store its own
  // without this step wiping it.
  const platform::Callback<void()> pending = std::exchange(pending_, {});
  pending();
  if (shownMid_ == -1) {
    const StructDemonElement* element = elementOf(eid_);
    const std::vector<int> values = element ? element->val : std::vector<int>{};
    const int count = values.size() > (values.size() > 0 && values[0] == kObjectItem ? 2u : 1u)
                          ? values[values[0] == kObjectItem ? 2 : 1]
                          : 0;
    card_screens::toast(platform::format(text("turnCardGetReward"), count, prizeName(values)));
    using namespace platform::action;
    // The prize stays face up for two seconds before the card goes. Touch was switched off in turn
    // and is not switched on again for a prize.
    runAction(sequence({delay(kPrizeStay), call(platform::Callback<void()>{this, &TurnCardItem::leaveBoard})}));
    return;
  }
  showLeaveTime(kWhite);
  // A turned monster must take touches again, because the next touch starts the battle.
  setTouchEnabled(true);
}

void TurnCardItem::leaveBoard() {
  // The parent may hold the last reference, so this one keeps the card alive until the method
  // ends. The board must be told after the removal, since playAction looks at the children left to
  // decide whether the reward box may appear.
  const platform::Ref<TurnCardItem> self{this};
  TurnCard* board = board_;
  removeFromParent();
  if (board) board->playAction();
}

void TurnCardItem::onTouch(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !board_) return;
  // A covered card costs a chance, so the chances are checked before the skill points. Without one
  // the touch leads to the purchase question and nothing is sent for the card.
  if (status_ == CARD_STATUS_BACK) {
    if (board_->getChances() <= 0) {
      board_->askToBuy();
      return;
    }
    if (board_->confirmSkillPoints({this, &TurnCardItem::onConfirmTurn})) turn();
    return;
  }
  if (shownMid_ == -1) return;
  // The comparison uses the clock at the moment of the touch and does not depend on the timer
  // widget. A deadline equal to now already counts as fled.
  if (leaveTime_ <= now()) {
    card_screens::toast(text("turnCardHasRun"));
    return;
  }
  // True means go ahead now. On false a question is open, and its answer arrives in
  // onConfirmBattle, which makes the same call to fight.
  if (board_->confirmSkillPoints({this, &TurnCardItem::onConfirmBattle})) fight();
}

void TurnCardItem::onConfirmTurn(int button, platform::Object*) {
  if (button == Alert::kYes) turn();
}

void TurnCardItem::onConfirmBattle(int button, platform::Object*) {
  if (button == Alert::kYes) fight();
}

void TurnCardItem::turn() {
  // Touch stays off while the request is under way, so a second tap can't turn the same card
  // twice. An error answer in onTurned switches it on again, and so does the end of the flip for a
  // monster.
  setTouchEnabled(false);
  TurnCardNetWork::getInstance()->turnCard(index_, {this, &TurnCardItem::onTurned});
}

void TurnCardItem::fight() {
  if (board_) board_->startBattle(mid_);
}

void TurnCardItem::onTurned(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status != 0) {
    setTouchEnabled(true);
    card_screens::errorWarning("39001", status);
    return;
  }
  leaveTime_ = intOf(answer, "leaveTime");
  // The player's things are updated before onCardTurned, because that leads to resetInfo, which
  // reads the skill points from the player.
  player()->getThingsByJson(answer, false, true);
  if (leaveTime_ <= 0) {
    if (timer_) timer_->setVisible(false);
    if (fleeLabel_) fleeLabel_->setVisible(false);
  } else {
    // A deadline in the answer means a monster came up. Its battle id arrives under "did" and is
    // what fight passes on and onFinishBattle compares.
    mid_ = intOf(answer, "did");
    showLeaveTime(kBlack);
  }
  // The chance is taken off after a successful answer, so a refused turn costs nothing on screen.
  if (board_) board_->onCardTurned();
  setStatus(CARD_STATUS_FACE, true);
}

// TurnCard

TurnCard::TurnCard() {
  // Registered for the panel's whole life, not from onEnter, so the panel need not be on stage to
  // hear of a won battle. The destructor must remove it, or the centre would keep a callback to a
  // destroyed panel.
  platform::NotificationCenter::getInstance()->addObserver({this, &TurnCard::onFinishBattle},
                                                           kDevilFightWinNotification);
}

TurnCard::~TurnCard() { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

bool TurnCard::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelTurnCard;
  setComponentName("TurnCard");
  return true;
}

void TurnCard::initPanel() {
  if (isInitialized()) return;
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  layout->setTag(1);
  // Finds a child by name and attaches a handler of this panel; a missing child is skipped.
  const auto bind = [&](const char* name, auto handler) {
    auto* button = layout->requireChild<Widget>(name);
    if (button) button->addTouchEventListener({this, handler});
    return button;
  };
  bind("BackButton", &TurnCard::onBack);
  bind("ChongZhiButton", &TurnCard::onResetClick);
  bind("DevilButton", &TurnCard::onDevilClick);
  board_ = layout->requireChild<Widget>("Card");
  chancesText_ = layout->requireChild<OvText>("Label_12");
  skillPointText_ = layout->requireChild<OvText>("Label_11_0");
  chanceTimer_ = OvTimer::create(layout->requireChild<Widget>("Time_2"));
  cdTimer_ = OvTimer::create(layout->requireChild<Widget>("Time_1"));
  for (int i = 0; i < 3; ++i) {
    levelBackgrounds_[i] = layout->requireChild<Widget>("RewardBG" + std::to_string(i + 1));
    boxes_[i] = layout->requireChild<Widget>("box" + std::to_string(i + 1));
    if (!boxes_[i]) continue;
    // The box's animation runs on a sprite of its own inside the box, while touches come through
    // the separate "box_touch" child.
    boxSprites_[i] = platform::Sprite::create();
    boxes_[i]->addChild(boxSprites_[i]);
    if (auto* touch = boxes_[i]->requireChild<Widget>("box_touch")) {
      touch->setTouchEnabled(true);
      touch->addTouchEventListener({this, &TurnCard::onBoxTouch});
    }
  }
  main_ = layout->requireChild<Widget>("main");
  if (main_) {
    mainSprite_ = platform::Sprite::create();
    main_->addChild(mainSprite_);
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

bool TurnCard::canShow() { return card_screens::isFunctionOpen(GameFuction::kDemon); }

void TurnCard::onFirstShow() {
  OvPanel::onFirstShow();
  registerGuideComponent();
}

void TurnCard::onEnter() {
  OvPanel::onEnter();
  // The backgrounds stay hidden until playDone shows the one for the current level, once cards are
  // in place.
  for (Widget* background : levelBackgrounds_) {
    if (background) background->setVisible(false);
  }
  TurnCardNetWork::getInstance()->enter({this, &TurnCard::onEnterResponse});
}

// Builds cells_ from an object keyed "1" to "25"; callers make sure it is an object. A missing key
// is an empty cell and is skipped. The enter answer names the monster id "did" and the reset
// answer "mid", hence monsterKey. With allMembers false, a gap or a cell with a leaveTime shows
// that play has begun, and playShuffle_ is cleared.
void TurnCard::readCells(const rapidjson::Value& cells, const char* monsterKey, bool allMembers) {
  cells_ = platform::Array::create();
  for (int index = 1; index <= kCells; ++index) {
    const std::string key = std::to_string(index);
    const bool present = cells.HasMember(key.c_str()) && cells[key.c_str()].IsObject();
    if (!present) {
      if (!allMembers) playShuffle_ = false;
      continue;
    }
    const rapidjson::Value& cell = cells[key.c_str()];
    if (!allMembers && cell.HasMember("leaveTime")) playShuffle_ = false;
    cells_->add(TurnCardItemVo::create(index, intOf(cell, "eid"), intOf(cell, monsterKey), intOf(cell, "leaveTime")));
  }
}

void TurnCard::onEnterResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status != 0) {
    card_screens::errorWarning("39000", status);
    // No card will come to lie at its cell: the tutorial's wait for them, behind a mask that takes every touch, would
    // hold the screen for ever.
    releaseShuffleWait();
    return;
  }
  // A figure the answer leaves out keeps what the board showed, rather than 0 chances or a free reset.
  GameUtils::SafeSetInt(answer, "myLastCnt", chances_);
  GameUtils::SafeSetInt(answer, "myCntRefreshTime", nextChanceTime_);
  GameUtils::SafeSetInt(answer, "monsterCD", monsterCD_);
  GameUtils::SafeSetInt(answer, "msMax", skillPointMax_);
  GameUtils::SafeSetInt(answer, "msNow", skillPoints_);
  GameUtils::SafeSetInt(answer, "buyCnt", buyCnt_);
  GameUtils::SafeSetInt(answer, "resetPrice", resetPrice_);
  GameUtils::SafeSetInt(answer, "bgPic", level_);
  // An extraprize of 0 means the box has been emptied, any other number that it is still there.
  // When the field is absent the flag keeps its value.
  if (const auto prize = GameUtils::SafeFindInt(answer, "extraprize")) boxTaken_ = *prize == 0;
  GameUtils::SafeSetInt(answer, "nextBuyPrice", nextBuyPrice_);
  resetInfo();
  // Must be set before readCells, which can clear the flag but does not set it.
  playShuffle_ = true;
  const rapidjson::Value& cells = GameUtils::SafeGetValue(answer, "cells");
  if (cells.IsObject()) readCells(cells, "did", false);
  updateItem();
}

void TurnCard::resetInfo() {
  if (chancesText_) chancesText_->setText(platform::format("%d/%d", chances_, kMaxChances));
  // The player's own count replaces the msNow figure from the answer, so the text follows points
  // gained since the board was loaded.
  skillPoints_ = player()->getCardSkillPoint();
  if (skillPointText_) skillPointText_->setText(platform::format("%d/%d", skillPoints_, skillPointMax_));
  // Both times are moments in system time. The timer is stopped before anything else, so an old
  // countdown can't go on beside the new one; with no time left it stays stopped.
  if (chanceTimer_) {
    const int left = nextChanceTime_ - now();
    chanceTimer_->startTimer(false);
    if (left > 0) {
      chanceTimer_->setTime(left);
      chanceTimer_->startTimer(true, kTimerCountDown, {this, &TurnCard::addCnt});
    }
  }
  if (cdTimer_) {
    cdTimer_->startTimer(false);
    cdTimer_->setTime(std::max(monsterCD_ - now(), 0));
    if (monsterCD_ > now()) cdTimer_->startTimer(true);
  }
  // Refreshing the figures also refreshes the reward scene, so flags such as boxTaken_ must be up
  // to date before resetInfo is called.
  playAction();
}

// Adds the chance on the client when the countdown ends, without a request, and sets the next
// deadline. At the maximum or above, as after a purchase, it changes nothing.
void TurnCard::addCnt(OvTimer*) {
  if (chances_ > kMaxChances - 1) return;
  ++chances_;
  nextChanceTime_ = now() + kChanceSeconds;
  resetInfo();
}

// Cells run row by row from the top left, 100 units apart, and the result is a cell's centre.
// Index 1 gives (50, 450), 5 gives (450, 450), 6 gives (50, 350) and 25 gives (450, 50). The
// division must come before the multiplication: for index 13, 12 / 5 * 100 is 200 and y is 250,
// while 12 * 100 / 5 would be 240.
platform::Point TurnCard::cellPosition(int index) {
  return {static_cast<float>((index - 1) % 5 * 100 + 50), static_cast<float>(400 - (index - 1) / 5 * 100 + 50)};
}

// Throws away all card widgets and builds new ones from cells_, so pointers taken from the board
// earlier must not be used afterwards. level_ and playShuffle_ have to be set before the call.
void TurnCard::updateItem() {
  if (!board_) return;
  board_->removeAllChildren();
  monsters_ = platform::Array::create();
  // Start cells for the shuffle. Each drawn number is taken out, so no two cards begin in the same
  // place. The cards still end at their own index; the drawing affects the animation alone.
  std::vector<int> pool;
  for (int i = 1; i <= kCells; ++i) pool.push_back(i);
  using namespace platform::action;
  for (const auto& object : *cells_) {
    auto* cell = static_cast<TurnCardItemVo*>(object.get());
    TurnCardItem* card = TurnCardItem::create();
    if (!card) continue;
    card->setData(cell);
    card->setOwner(this);
    board_->addChild(card);
    const std::size_t drawn = pool.empty() ? 0 : shuffle_() % pool.size();
    const int start = pool.empty() ? cell->index : pool[drawn];
    if (!pool.empty()) pool.erase(pool.begin() + static_cast<long>(drawn));
    const StructDemonElement* element = elementOf(cell->eid);
    const bool monster = element && element->etype == 0;
    // Monsters not yet turned are listed as well, so the list is ready for the battle result
    // whenever one is fought.
    if (monster) monsters_->add(card);
    if (playShuffle_) {
      card->setPosition(cellPosition(start));
      // The cards lie open for 1.4 seconds, gather at one point in 0.2 and spread to their cells
      // in 0.2, so the covering happens after 1.8 seconds. It must come last, or the contents
      // would not be seen.
      card->runAction(sequence({delay(1.4f), moveTo(0.2f, {200, 200}), moveTo(0.2f, cellPosition(cell->index)),
                                call(platform::Callback<void()>{card, &TurnCardItem::coverCard}),
                                call(platform::Callback<void()>{this, &TurnCard::playDone})}));
    } else {
      // Without the shuffle, a monster that already has an id was turned earlier and stays open.
      // The rest are covered at once.
      if (!monster || cell->mid == 0) card->coverCard();
      card->setPosition(cellPosition(cell->index));
      playDone();
    }
  }
  // A board with no card left has none to wait for.
  if (board_->getChildren().empty()) releaseShuffleWait();
  playAction();
}

// Called once for each card, so it has to bear repetition: showing the background again changes
// nothing, and the tutorial's wait is released just while it is in force. A level outside 1 to 3
// is treated as 1.
void TurnCard::playDone() {
  const int level = level_ >= 1 && level_ <= 3 ? level_ : 1;
  if (levelBackgrounds_[level - 1]) levelBackgrounds_[level - 1]->setVisible(true);
  releaseShuffleWait();
}

void TurnCard::releaseShuffleWait() {
  GuideManager* guide = GuideManager::getInstance();
  // The pause may belong to another screen or step. Without the tag test, laying out cards could
  // push an unrelated tutorial forward.
  if (guide->isPaused() && guide->getPauseTag() == kGuidePauseTag) {
    guide->nextStep(-1);
    guide->resume(-1);
  }
}

// Switches between two views by whether the board has any children. With cards left, the main
// picture and the boxes are hidden. With none, the level's opening animation plays and, unless it
// is taken, the level's box appears. It is called after every change to the cards, the figures or
// the box.
void TurnCard::playAction() {
  const bool cardsLeft = board_ && !board_->getChildren().empty();
  if (cardsLeft) {
    for (int i = 0; i < 3; ++i) {
      if (boxSprites_[i]) boxSprites_[i]->stopAllActions();
      if (boxes_[i]) boxes_[i]->setVisible(false);
    }
    if (main_) main_->setVisible(false);
    return;
  }
  for (Widget* background : levelBackgrounds_) {
    if (background) background->setVisible(false);
  }
  // Corrected in the member itself, because level_ - 1 is used below as an array index.
  if (level_ < 1 || level_ > 3) level_ = 1;
  if (main_) main_->setVisible(true);
  const DynamicConfig* config = DynamicConfig::getInstance();
  using namespace platform::action;
  if (mainSprite_) {
    platform::Action* animation =
        OvAssetsManager::getAnimation(config->stringFromKey(platform::format("turnCardBgFile%d", level_)));
    // Without an animation the still picture is put up at once, so the scene does not depend on
    // the file being there.
    if (animation) {
      mainSprite_->setScale(0.5f);
      mainSprite_->runAction(sequence({animation, call(platform::Callback<void()>{this, &TurnCard::playBgDone})}));
    } else {
      playBgDone();
    }
  }
  for (int i = 0; i < 3; ++i) {
    // With level_ 2 and the box not taken, just boxes_[1] is shown.
    if (boxes_[i]) boxes_[i]->setVisible(!boxTaken_ && i == level_ - 1);
  }
  if (!boxTaken_ && boxSprites_[level_ - 1]) {
    platform::Action* animation =
        OvAssetsManager::getAnimation(config->stringFromKey(platform::format("turnCardRewardFile%d", level_)));
    // The loop is started for an animation with some length; one of zero duration would give it
    // nothing to repeat.
    if (animation && animation->getDuration() > 0) boxSprites_[level_ - 1]->runAction(repeatForever(animation));
  }
}

// Replaces the animated sprite with the level's still picture. The new sprite is created first, so
// if its image can't be had, the old one stays on screen at full size. mainSprite_ then points to
// the new sprite, ready for the next run.
void TurnCard::playBgDone() {
  if (!mainSprite_) return;
  mainSprite_->setScale(1);
  static const char* const kStills[] = {"Layer/DevilGame/RewardBG-2.png", "Layer/DevilGame/RewardBG2-2.png",
                                        "Layer/DevilGame/RewardBG3-2.png"};
  platform::Sprite* still = platform::Sprite::create(kStills[std::clamp(level_, 1, 3) - 1]);
  if (!still || !main_) return;
  mainSprite_->removeFromParent();
  mainSprite_ = still;
  main_->addChild(still);
}

// Cuts off shuffles and flips on monster cards, along with the calls queued in them, before the
// battle takes over.
void TurnCard::readyTobattle() {
  for (const auto& card : *monsters_) static_cast<TurnCardItem*>(card.get())->stopAllActions();
}

void TurnCard::startBattle(int mid) {
  readyTobattle();
  // Remembered because the win notification's argument is not used; onFinishBattle finds the card
  // through this id.
  battleMid_ = mid;
  BattleScene::getInstance()->request4BeginBattle(std::to_string(mid), BATTLE_TYPE_TURN_CARD_MONSTER,
                                                  BEGIN_BATTLE_NORMAL, "");
}

void TurnCard::onFinishBattle(platform::Object*) {
  for (const auto& object : *monsters_) {
    auto* card = static_cast<TurnCardItem*>(object.get());
    if (card->getMid() != battleMid_) continue;
    removeCard(card);
    // Leaving the loop here is required: removeCard has just changed monsters_, the list being
    // walked.
    return;
  }
}

void TurnCard::removeCard(TurnCardItem* card) {
  // The board and monsters_ both let go of the card below. This reference keeps it valid until
  // both removals are done.
  const platform::Ref<TurnCardItem> held{card};
  card->setTouchEnabled(false);
  card->removeFromParent();
  monsters_->remove(card);
  playAction();
}

TurnCardItem* TurnCard::getCardAt(int index) const {
  if (!board_) return nullptr;
  for (const auto& child : board_->getChildren()) {
    auto* card = dynamic_cast<TurnCardItem*>(child.get());
    if (card && card->getIndex() == index) return card;
  }
  return nullptr;
}

// Returns true when the caller may go on at once. False means a question was shown and the handler
// gets the answer, so the caller must do nothing more. With a maximum of 100, 89 points pass, 90
// to 99 bring the warning that the limit is near, and 100 or more the one that it is reached.
bool TurnCard::confirmSkillPoints(const AlertHandler& handler) {
  const int points = player()->getCardSkillPoint();
  const char* key = points >= skillPointMax_                       ? "turnCardMax2"
                    : points + kSkillPointMargin >= skillPointMax_ ? "turnCardMax1"
                                                                   : nullptr;
  if (!key) return true;
  AlertManager::getInstance()->show(text(key), Alert::kYes | Alert::kCancel, handler);
  return false;
}

void TurnCard::askToBuy() {
  std::string question = text("turnCardBuy");
  // Replaces every occurrence of a mark, so the language text may use the marks in any order or
  // more than once. The search resumes at the replaced spot; the inserted digits hold no mark, so
  // the loop ends.
  const auto replace = [&](const std::string& mark, int value) {
    for (std::size_t at = question.find(mark); at != std::string::npos; at = question.find(mark, at))
      question.replace(at, mark.size(), std::to_string(value));
  };
  replace("%A", nextBuyPrice_);
  // The number of chances bought at once, the same amount onBuyResponse adds.
  replace("%B", kMaxChances);
  replace("%C", player()->getVIPLevel());
  replace("%D", buyCnt_);
  AlertManager::getInstance()->show(question, Alert::kYes | Alert::kCancel, {this, &TurnCard::onBuyConfirm});
}

void TurnCard::onBuyConfirm(int button, platform::Object*) {
  if (button != Alert::kYes) return;
  // Checked here against the client's own count, so a purchase the player can't pay for shows the
  // diamond alert without a request.
  if (player()->getDiamond() < nextBuyPrice_) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
    return;
  }
  TurnCardNetWork::getInstance()->buyCnt({this, &TurnCard::onBuyResponse});
}

void TurnCard::onBuyResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status != 0) {
    card_screens::errorWarning("39002", status);
    return;
  }
  store_offers::takeDiamonds(answer);
  // Added to what is left, so the total can go above the maximum.
  chances_ += kMaxChances;
  // Zero lies in the past, so resetInfo leaves the countdown off. onCardTurned starts a new one
  // when the chances fall below the maximum.
  nextChanceTime_ = 0;
  --buyCnt_;
  GameUtils::SafeSetInt(answer, "nextBuyPrice", nextBuyPrice_);
  resetInfo();
}

void TurnCard::onCardTurned() {
  --chances_;
  // A countdown starts when the chances fall below the maximum and none is running. One that is
  // running keeps its deadline; otherwise each turned card would push the next free chance further
  // away.
  if (nextChanceTime_ <= now() && chances_ <= kMaxChances - 1) nextChanceTime_ = now() + kChanceSeconds;
  resetInfo();
}

void TurnCard::onBack(platform::Object* sender, TouchEventType event) { onCloseBtnClicked(sender, event); }

void TurnCard::onResetClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  AlertManager::getInstance()->show(platform::format(text("turnCardReset"), resetPrice_), Alert::kYes | Alert::kCancel,
                                    {this, &TurnCard::onResetConfirm});
}

void TurnCard::onResetConfirm(int button, platform::Object*) {
  if (button != Alert::kYes) return;
  if (player()->getDiamond() < resetPrice_) {
    StoreFunction::getInstance()->showDiamondNotEnoughAlert();
    return;
  }
  TurnCardNetWork::getInstance()->reset({this, &TurnCard::onResetResponse});
}

void TurnCard::onResetResponse(const rapidjson::Value& answer, const std::string&) {
  if (mainSprite_) mainSprite_->setScale(1);
  const int status = statusOf(answer);
  if (status != 0) {
    card_screens::errorWarning("39004", status);
    return;
  }
  store_offers::takeDiamonds(answer);
  GameUtils::SafeSetInt(answer, "resetPrice", resetPrice_);
  GameUtils::SafeSetInt(answer, "bgPic", level_);
  boxTaken_ = false;
  const rapidjson::Value& cells = GameUtils::SafeGetValue(answer, "cells");
  if (!cells.IsObject()) return;
  // A reset board is new, so the cells are read without judging whether play has begun, and the
  // shuffle is switched on just after.
  readCells(cells, "mid", true);
  playShuffle_ = true;
  updateItem();
}

void TurnCard::onDevilClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  TurnCardDevil* list = TurnCardDevil::create();
  if (!list) return;
  // The list needs the board to pass on the id of the monster being fought; without it a win there
  // would not remove the card here.
  list->setBoard(this);
  PopupManager::getInstance()->addPopup(list, this, kPanelTurnCardDevil);
}

void TurnCard::onBoxTouch(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // The reward is for a cleared board, so touches are ignored while any card is left.
  if (board_ && !board_->getChildren().empty()) return;
  if (boxTaken_) {
    card_screens::toast(text("39005Error3"));
    return;
  }
  // With no question needed, the confirm handler is called directly with yes, so both ways send
  // the request from one place.
  if (confirmSkillPoints({this, &TurnCard::onBoxConfirm})) onBoxConfirm(Alert::kYes, nullptr);
}

void TurnCard::onBoxConfirm(int button, platform::Object*) {
  if (button == Alert::kYes) TurnCardNetWork::getInstance()->getReward({this, &TurnCard::onRewardResponse});
}

void TurnCard::onRewardResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status != 0) {
    card_screens::errorWarning("39005", status);
    return;
  }
  player()->getThingsByJson(answer, true, true);
  // Set before resetInfo, whose call to playAction would otherwise show the box again.
  boxTaken_ = true;
  for (Widget* box : boxes_) {
    if (box) box->setVisible(false);
  }
  resetInfo();
}

// Handles three tutorial steps: point at a prize card, point at the chances text, and wait for the
// shuffle to end.
void TurnCard::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  switch (step->subSeq) {
    case 1: {
      TurnCardItem* prize = nullptr;
      if (chances_ > 0 && board_) {
        for (const auto& child : board_->getChildren()) {
          auto* card = dynamic_cast<TurnCardItem*>(child.get());
          // The first child showing a prize is used, so the tutorial does not lead the player into
          // a battle. Without one, or with no chances left, the step is skipped so that the
          // tutorial can't get stuck.
          if (card && card->getShownMid() == -1) {
            prize = card;
            break;
          }
        }
      }
      if (prize) {
        card_powerup::maskAndIndicate(prize, step);
      } else {
        guide->nextStep(-1);
      }
      break;
    }
    case 2:
      if (chancesText_) {
        // The pointer goes to the middle of the text: a box starting at x 100 with width 40 gives
        // 120.
        const platform::Rect box = chancesText_->getWorldBoundingBox();
        guide->showPointer({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2}, step->text,
                           step->textPos);
      }
      break;
    case 3:
      // The tag is what lets releaseShuffleWait recognise this pause, when cards are placed, when
      // the board is empty or when entering fails.
      guide->pause(kGuidePauseTag);
      guide->showScreenMask(platform::Rect{{1, 1}, {1, 1}});
      break;
    default: break;
  }
}

// TurnCardDevilList

bool TurnCardDevilList::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  setSize(layout->getContentSize());
  name_ = layout->requireChild<OvText>("Word_2");
  finder_ = layout->requireChild<OvText>("Word_5");
  level_ = layout->requireChild<OvText>("Word_3");
  hp_ = layout->requireChild<OvText>("Word_1");
  battles_ = layout->requireChild<OvText>("Word_4");
  icon_ = layout->requireChild<Widget>("Panel_14");
  timer_ = OvTimer::create(layout->requireChild<Widget>("Word_6"));
  if (auto* button = layout->requireChild<Widget>("Button")) {
    button->addTouchEventListener({this, &TurnCardDevilList::onButton});
  }
  return true;
}

void TurnCardDevilList::setData(platform::Object* data) {
  // The base class keeps the data, and clickList reads it back from the row through getData.
  OvListItemRender::setData(data);
  auto* devil = dynamic_cast<DevilListVo*>(data);
  if (!devil) return;
  if (name_) {
    name_->setText(devil->mn);
    // A p of "0" gives a black name and the normal monster icon, anything else the coloured name
    // and the strong icon.
    name_->setColor(devil->p == "0" ? kBlack : platform::Color{212, 82, 255});
  }
  if (finder_) finder_->setText(devil->n);
  if (level_) level_->setText(platform::format("LV.%d", devil->ml));
  // The doubled sign prints one percent sign, so 75 shows as "75 %".
  if (hp_) hp_->setText(platform::format("%d %%", devil->hpScale));
  if (battles_) battles_->setText(platform::format(text("turnCardBTTimes"), devil->bt));
  const int type = devil->p == "0" ? kMonsterItem : kStrongMonsterItem;
  itemViewIn(icon_, ItemVO::create(static_cast<ObjectType>(type), 1, std::to_string(devil->did)));
  if (timer_) {
    // lt is a moment in system time; one already past is shown as 0 and not as a negative time.
    timer_->setTime(std::max(devil->lt - now(), 0));
    timer_->startTimer(true);
  }
}

void TurnCardDevilList::onButton(platform::Object*, TouchEventType event) {
  // The row does not start the battle itself. It raises the event that TurnCardDevil has tied to
  // clickList.
  if (event == TouchEventType::kEnded) excuteListElemEvent(kClickEvent);
}

// TurnCardDevil

bool TurnCardDevil::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelTurnCardDevil;
  return true;
}

void TurnCardDevil::initPanel() {
  if (isInitialized()) return;
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  layout->setTag(1);
  layout->setTouchEnabled(true);
  setAnchorPointToMiddle(getContentSize());
  if (auto* back = layout->requireChild<Widget>("BackButton")) {
    back->addTouchEventListener({this, &TurnCardDevil::onCloseBtnClicked});
  }
  if (auto* journal = layout->requireChild<Widget>("Button_4")) {
    journal->addTouchEventListener({this, &TurnCardDevil::onJournal});
  }
  timer_ = OvTimer::create(layout->requireChild<Widget>("Label_6"));
  if (Widget* placeholder = layout->requireChild<Widget>("Panel_8")) {
    list_ = OvList::create(TurnCardDevilList::create(), placeholder, OvListDirection::kVertical, true);
    if (list_) list_->setListElemEventHandler({this, &TurnCardDevil::clickList}, TurnCardDevilList::kClickEvent);
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

void TurnCardDevil::onEnter() {
  OvPanel::onEnter();
  // The list is asked for on every entry, so monsters beaten or fled in the meantime don't linger
  // from an earlier visit.
  refresh();
}

void TurnCardDevil::refresh() { TurnCardNetWork::getInstance()->devilList({this, &TurnCardDevil::onListResponse}); }

void TurnCardDevil::onListResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status != 0) {
    card_screens::errorWarning("39003", status);
    return;
  }
  if (timer_) {
    // The timer is stopped before its time is set, because a refresh can arrive while the former
    // countdown is still running.
    timer_->startTimer(false);
    timer_->setTime(std::max(intOf(answer, "nextBattleTime") - now(), 0));
    timer_->startTimer(true);
  }
  platform::Array* devils = platform::Array::create();
  const rapidjson::Value& list = GameUtils::SafeGetValue(answer, "list");
  if (list.IsArray()) {
    for (const rapidjson::Value& element : list.GetArray()) devils->add(DevilListVo::create(element));
  }
  // An answer without a "list" array gives an empty list and clears the rows, while an error
  // status above leaves the old ones standing.
  if (list_) list_->setDataProvider(devils);
}

void TurnCardDevil::clickList(OvListItemRender* row) {
  // The cast gives null for a missing row, missing data and data of another type, so the one check
  // below covers all three.
  auto* devil = dynamic_cast<DevilListVo*>(row ? row->getData() : nullptr);
  if (!devil) return;
  battleMid_ = devil->did;
  // The board's id must be set before the battle is requested, since its onFinishBattle compares
  // cards with that id. A monster with no card on the board simply finds no match there.
  if (TurnCard* board = board_.get()) board->setBattleMid(devil->did);
  BattleScene::getInstance()->request4BeginBattle(std::to_string(devil->did), BATTLE_TYPE_TURN_CARD_MONSTER,
                                                  BEGIN_BATTLE_NORMAL, "");
}

void TurnCardDevil::onJournal(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  if (TurnCardJournal* journal = TurnCardJournal::create())
    PopupManager::getInstance()->addPopup(journal, nullptr, kPanelTurnCardJournal);
}

// TurnCardJournalList

bool TurnCardJournalList::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return false;
  setSize(layout->getContentSize());
  date_ = layout->requireChild<OvText>("Word_1");
  line_ = layout->requireChild<OvText>("Word_2");
  return true;
}

void TurnCardJournalList::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* record = dynamic_cast<RecordVo*>(data);
  if (!record) return;
  int day = 0;
  int month = 0;
  int year = 0;
  // The first three outputs are not wanted and are passed as null. The results come as day, month,
  // year, while the text function below takes year, month, day.
  OvTimeManager::transformTime2Date(record->addTime, nullptr, nullptr, nullptr, &day, &month, &year);
  if (date_) date_->setText(GameUtils::getYMDTimeString(year, month, day));
  if (line_) line_->setText(platform::format(record->format, record->anickname));
}

// TurnCardJournal

bool TurnCardJournal::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelTurnCardJournal;
  return true;
}

void TurnCardJournal::initPanel() {
  if (isInitialized()) return;
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  layout->setTag(1);
  setAnchorPointToMiddle(getContentSize());
  if (auto* back = layout->requireChild<Widget>("BackButton")) {
    back->addTouchEventListener({this, &TurnCardJournal::onCloseBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("Word")) {
    list_ = OvList::create(TurnCardJournalList::create(), placeholder, OvListDirection::kVertical, true);
  }
}

void TurnCardJournal::onEnter() {
  OvPanel::onEnter();
  // The records are requested at each entry and are not kept between visits by this class.
  TurnCardNetWork::getInstance()->getRecord({this, &TurnCardJournal::onRecordResponse});
}

void TurnCardJournal::onRecordResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status != 0) {
    card_screens::errorWarning("39006", status);
    return;
  }
  platform::Array* records = platform::Array::create();
  const rapidjson::Value& list = GameUtils::SafeGetValue(answer, "list");
  if (list.IsArray()) {
    for (const rapidjson::Value& element : list.GetArray()) records->add(RecordVo::create(element));
  }
  // As in the monster list, an empty or missing "list" clears the rows and an error keeps them.
  if (list_) list_->setDataProvider(records);
}
