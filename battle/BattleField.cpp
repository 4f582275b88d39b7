/*
 * Runs the battle board: it holds the card and barrier views, turns touches into commands for the
 * scene and plays result units. enterBattleFiled resets the board, places the views and runs an
 * entry effect that ends in the entry callback. Touches pass from touchBeginHandler to
 * touchEndedHandler, which leads to a selection, a command through actionHandler_ or a spell
 * notification. Playback methods look up their card or barrier, start an animation and report
 * through finishLater, directly or from a callback. The grid's walkable flags have to follow the
 * pieces, because reachable cells are computed from them.
 */
#include "battle/BattleField.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/GameNotificationManager.h"
#include "app/base/GameUtils.h"
#include "app/base/OvMusicManager.h"
#include "app/base/StaticData.h"
#include "battle/BattleUtil.h"
#include "data/GameModel.h"
#include "data/tables/DataManager.h"
#include "engine/Location.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"

using platform::Point;
using platform::Ref;
namespace action = platform::action;

namespace {

constexpr float kGhostOpacity = 64;
constexpr float kContainerRaise = 11;
constexpr float kEntryRowOffset = 100;
constexpr float kEntryCardGap = 5;
constexpr float kAttackStepBack = 20;
constexpr float kAttackTurn = 15;
constexpr float kHurtPush = 20;
constexpr int kNoArgument = -2;

// The side a spell of each target type 1 to 47 may hit: 0 either, 1 the defender's, 2 the player's.
constexpr int kMagicSide[47] = {1, 1, 2, 2, 0, 0, 0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2,
                                0, 0, 1, 1, 2, 2, 0, 0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 0, 0, 2, 2};
// The card kind ("tag") a spell of each target type 9 to 45 may hit, 0 any.
constexpr int kMagicKind[37] = {2, 2, 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 0,
                                0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 5, 5, 5, 5, 5, 5};
// passesMagicRules refuses a card with one of these skills for spells of side 0 or 1. Spells of
// side 2 skip the test.
constexpr int kSpellImmunity[] = {135, 176, 96, 98, 2039};

// A type outside the table gives 0, which restricts nothing: type 3 reads entry 2 and gives side
// 2, while type 50 gives 0.
int magicSide(int type) { return type >= 1 && type <= 47 ? kMagicSide[type - 1] : 0; }
// The table starts at type 9, hence the shift: type 15 reads entry 6 and gives kind 4.
int magicKind(int type) { return type >= 9 && type <= 45 ? kMagicKind[type - 9] : 0; }

DynamicConfig* config() { return DynamicConfig::getInstance(); }
std::string language(const std::string& key) { return OvLanguage::getInstance()->stringFromKey(key); }
const SkillBaseVO* skillBase(int sid) { return DataManager::getInstance()->getSkillBaseByTypeForRead(sid); }

int sign(int value) { return (value > 0) - (value < 0); }

// Gives null for a barrier, another kind of node or a null pointer, which is how callers tell
// cards from the rest. The ghost counts as a card here, being a CardViewBase.
const CardVO* cardOf(const platform::Node* view) {
  const auto* card = dynamic_cast<const CardViewBase*>(view);
  return card ? card->getVO() : nullptr;
}

// The cell of a card or a barrier view.
bool cellOfView(const platform::Node* view, int& column, int& row) {
  if (const CardVO* card = cardOf(view)) {
    column = card->column, row = card->row;
    return true;
  }
  if (const auto* barrier = dynamic_cast<const BarrierView*>(view); barrier && barrier->getVO()) {
    column = barrier->getVO()->column, row = barrier->getVO()->row;
    return true;
  }
  return false;
}

// Resolves CARD_STATUS_OWN_FACE, which is a request and not a state a view ends up in: the card's
// data decides between back and face.
CardStatus ownFace(const CardVO* card) { return card->faceDown ? CARD_STATUS_BACK : CARD_STATUS_FACE; }

}  // namespace

BattleField* BattleField::create() { return platform::make<BattleField>(); }

// The container holds what belongs to the cells and is emptied by clear. The magic indicator is a
// child of the board itself, so clear does not have to put it back.
BattleField::BattleField()
    : cards_(platform::Array::create()),
      lastAliveCards_(platform::Array::create()),
      container_(BattleFieldElementContainer::create()),
      indicator_(BattleIndicator::create()),
      barriers_(platform::Array::create()),
      targets_(platform::Array::create()),
      movableNodes_(platform::Array::create()),
      ghost_(CardViewBase::create()),
      magicIndicator_(MagicTriggeredIndicator::create()),
      notification_(BattleNotification::create()) {
  const platform::Size design = platform::Director::getInstance()->getDesignSize();
  setContentSize(design);
  GameModel::getInstance()->registerBattleElement(this);
  container_->setAnchorPoint({0.5f, 0.5f});
  container_->setContentSize(
      {BattleUtil::kColumns * BattleUtil::kCellWidth, BattleUtil::kRows * BattleUtil::kCellHeight});
  container_->setPosition({design.width / 2, design.height / 2 + kContainerRaise});
  addChild(container_);
  container_->addChild(indicator_, bfZOrder("bfBarrierZOrder"));
  ghost_->setOpacity(static_cast<int>(kGhostOpacity));
  ghost_->setVisible(false);
  container_->addCard(ghost_);
  magicIndicator_->setPosition({design.width / 2, design.height / 2});
  addChild(magicIndicator_, 2);
  container_->addChild(notification_, bfZOrder("bfEventNotiZOrder"));
}

// The arrive handlers are bound to this board, and a card view can outlive it while something else
// holds a reference, so they are emptied before the board goes.
BattleField::~BattleField() {
  for (const auto& card : *cards_) static_cast<CardView*>(card.get())->setArriveHandler({});
}

// Board.

void BattleField::enterBattleFiled(const std::string& backgroundId, platform::Array* cardViews,
                                   platform::Array* barriers, PLAY_EFFECT effect,
                                   const platform::Callback<void()>& callback) {
  // This has to come first: it saves the outgoing cards in lastAliveCards_, which the next-wave
  // entry reads further down, and it frees the grid for the new pieces.
  clear();

  background_ = platform::Sprite::create();
  BattleUtil::showPicture(background_, platform::format(config()->stringFromKey("battleBGFileFormat"), backgroundId));
  platform::Size size = background_->getContentSize();
  // A picture without a size falls back to the area of the cells, so that the centring below still
  // has real dimensions to work with.
  if (size.width <= 0 || size.height <= 0) {
    size = {BattleUtil::kColumns * BattleUtil::kCellWidth, BattleUtil::kRows * BattleUtil::kCellHeight};
  }
  container_->setContentSize(size);
  container_->setPosition({getContentSize().width / 2, getContentSize().height / 2 + kContainerRaise});
  background_->setPosition({size.width / 2, size.height / 2});
  container_->addChild(background_, -1);
  mode_ = TARGET_CHOOSE_CARD;

  entryCallback_ = callback;
  entryCountDown_ = 0;
  newWaveNotified_ = false;
  std::vector<CardView*> side1, side2;
  if (cardViews) {
    for (const auto& object : *cardViews) {
      auto* view = dynamic_cast<CardView*>(object.get());
      if (!view || !view->getVO()) continue;
      // Only the armies' entry shows every card face up first and turns each to its own face later. The waves' entries
      // turn nothing back, so a hidden card shown face up there would stay revealed and could not be turned over.
      addCard(view, true, effect != PLAY_EFFECT_SHOW_ARMIES);
      if (effect == PLAY_EFFECT_SHOW_ARMIES) view->setStatus(CARD_STATUS_FACE, false);
      if (effect != PLAY_EFFECT_NONE) (view->getVO()->owner == 1 ? side1 : side2).push_back(view);
    }
  }
  if (barriers) {
    for (const auto& object : *barriers) {
      if (auto* barrier = dynamic_cast<BarrierVO*>(object.get())) addBarrier(barrier);
    }
  }
  const float width = size.width;
  const float height = size.height;
  switch (effect) {
    case PLAY_EFFECT_SHOW_ARMIES: {
      // Centres a row of cards on the board's middle. With three cards, first is the middle minus
      // one step, so they stand at minus one step, the middle and plus one step.
      const auto lineUp = [&](const std::vector<CardView*>& row, float y) {
        const float step = BattleUtil::kCardWidth + kEntryCardGap;
        const float first = width / 2 - step * static_cast<float>(row.size() - 1) / 2;
        for (std::size_t i = 0; i < row.size(); ++i) row[i]->setPosition({first + step * static_cast<float>(i), y});
      };
      lineUp(side1, height / 2 - kEntryRowOffset);
      lineUp(side2, height / 2 + kEntryRowOffset);
      // The wait runs on container_, so clear can end it with stopAllActions. The weak reference
      // covers a board that is gone by the time the delay is over.
      container_->runAction(action::sequence(
          {action::delay(2.0f), action::instant([self = platform::Weak<BattleField>(this)](platform::Node&) {
             if (BattleField* field = self.get()) {
               field->setAllCardsStatus(CARD_STATUS_OWN_FACE, true, {field, &BattleField::onEnterStatusDone});
             }
           })}));
      break;
    }
    case PLAY_EFFECT_NEW_WAVE:
      for (CardView* view : side2) view->setOpacity(0);
      toast("newWaveIsComing");
      fadeInEnemies();
      break;
    case PLAY_EFFECT_NEXT_WAVE: {
      for (CardView* view : side2) view->setOpacity(0);
      int moving = 0;
      // Survivors are matched by ucid with the cards saved by clear. One that changed cell is put
      // back on its old cell and slides to the new one in half a second. New cards and those that
      // kept their cell stay where addCard placed them and are not counted.
      for (CardView* view : side1) {
        const CardVO* card = view->getVO();
        for (const auto& object : *lastAliveCards_) {
          const auto* before = static_cast<const CardVO*>(object.get());
          if (before->ucid != card->ucid) continue;
          if (before->column == card->column && before->row == card->row) break;
          view->setPosition(BattleUtil::cr2xy(before->column, before->row, true, true));
          view->runAction(
              action::sequence({action::moveTo(0.5f, BattleUtil::cr2xy(card->column, card->row, true, true)),
                                action::call(platform::Callback<void()>{this, &BattleField::onNewWaveMoveDone})}));
          ++moving;
          break;
        }
      }
      // With nobody sliding, no action would ever call back, so the announcement is started
      // directly and the entry can go on.
      if (moving == 0) onNewWaveMoveDone();
      break;
    }
    case PLAY_EFFECT_NONE:
    default: {
      // The callback is moved out of the member before it runs. It may start another entry that
      // stores its own callback, which must not be overwritten or lost afterwards.
      const auto done = std::exchange(entryCallback_, {});
      done();
      break;
    }
  }
  // The old positions are dropped after the switch, because the next-wave case compares against
  // them.
  lastAliveCards_->clear();
  OvMusicManager::getInstance()->preloadEffect(config()->stringFromKey("walkEffect") +
                                               StaticConfig::getInstance()->stringFromKey("soundFileExtension"));
}

void BattleField::onEnterStatusDone() { startEntryMoves(); }

// Second half of the armies' entry, run once the cards show their own faces: they gather in the
// centre, pause and go to their cells. The last one to arrive calls the entry callback.
void BattleField::startEntryMoves() {
  const platform::Size size = container_->getContentSize();
  const Point centre{size.width / 2, size.height / 2};
  // The count is set in full before the first action starts, so an early arrival cannot bring it
  // to zero while other cards are still to be sent.
  entryCountDown_ = cards_->count();
  if (entryCountDown_ == 0) {
    const auto done = std::exchange(entryCallback_, {});
    done();
    return;
  }
  for (const auto& object : *cards_) {
    auto* view = static_cast<CardView*>(object.get());
    const CardVO* card = view->getVO();
    view->runAction(action::sequence({action::moveTo(0.1f, centre), action::delay(0.3f),
                                      action::moveTo(0.1f, BattleUtil::cr2xy(card->column, card->row, true, true)),
                                      action::call(platform::Callback<void()>{this, &BattleField::onEntryCardDone})}));
  }
}

// Shared end of the entry moves and of the enemies' fade-in. Both set entryCountDown_ to the
// number of actions they start; with 4 cards the first three calls return and the fourth runs the
// callback.
void BattleField::onEntryCardDone() {
  if (--entryCountDown_ > 0) return;
  const auto done = std::exchange(entryCallback_, {});
  done();
}

void BattleField::fadeInEnemies() {
  entryCountDown_ = 0;
  for (const auto& object : *cards_) {
    auto* view = static_cast<CardView*>(object.get());
    if (view->getVO()->owner == 1) continue;
    ++entryCountDown_;
    view->runAction(action::sequence(
        {action::fadeIn(1), action::call(platform::Callback<void()>{this, &BattleField::onEntryCardDone})}));
  }
  // Without an enemy there is no fade to wait for.
  if (entryCountDown_ == 0) {
    const auto done = std::exchange(entryCallback_, {});
    done();
  }
}

void BattleField::onNewWaveMoveDone() {
  // Each sliding survivor calls this at the end of its move, and the announcement must appear
  // once. The flag lets the first call through and is lowered again by enterBattleFiled.
  if (newWaveNotified_) return;
  newWaveNotified_ = true;
  showBattleEventNotification("NewWaveComing", {this, &BattleField::onNewWaveNotificationDone});
}

void BattleField::onNewWaveNotificationDone() { fadeInEnemies(); }

// Empties the board for the next battle or wave, keeping copies of the cards that were still on
// it. The selection goes first, while the views it refers to are still in place.
void BattleField::clear() {
  deselect();
  // A board cleared twice keeps the survivors of the first time.
  if (!cards_->empty()) lastAliveCards_->clear();
  for (const auto& object : *cards_) {
    auto* view = static_cast<CardView*>(object.get());
    view->setArriveHandler({});
    // A clone keeps the cell the card had at this moment, even if the original data is given a new
    // position for the next wave.
    lastAliveCards_->add(view->getVO()->clone());
  }
  cards_->clear();
  barriers_->clear();
  // Stops a pending armies' entry, whose delayed turn would otherwise act on the cards of the next
  // battle.
  container_->stopAllActions();
  container_->removeAllChildren();
  background_ = nullptr;
  indicator_->clearIndicator(true);
  indicator_->setVisible(true);
  // removeAllChildren also took out the indicator, the notification and the ghost, which are used
  // for the board's whole life, so they are attached again here.
  container_->addChild(indicator_, bfZOrder("bfBarrierZOrder"));
  container_->addChild(notification_, bfZOrder("bfEventNotiZOrder"));
  ghost_->setVisible(false);
  container_->addCard(ghost_);
  grid_.reset();
  notification_->clear();
  // The handle is set to 0 as the sound stops. Zero means that no walking sound is playing, and
  // moveTo relies on it to decide whether to start one.
  if (walkSound_) OvMusicManager::getInstance()->stopEffect(std::exchange(walkSound_, 0));
}

void BattleField::addCard(CardView* view, bool place, bool setFace) {
  CardVO* card = view ? view->getVO() : nullptr;
  if (!platform::require(card, "BattleField::addCard needs a card view with its card")) return;
  cards_->add(view);
  // A node can have one parent, so a view coming from elsewhere is detached before the container
  // takes it.
  if (view->getParent()) view->removeFromParent();
  container_->addCard(view);
  view->setArriveHandler({this, &BattleField::onCardArrived});
  // A card blocks its cell from the moment it is added, even when place is false and the view is
  // positioned later.
  grid_.setWalkable(card->column, card->row, false);
  if (place) view->setGridPosition(card->column, card->row);
  if (setFace) view->setStatus(ownFace(card), false);
}

void BattleField::addBarrier(BarrierVO* barrier) {
  if (!barrier) return;
  BarrierView* view = BarrierView::create();
  view->setVO(barrier);
  view->setGridPosition(barrier->column, barrier->row);
  container_->addBarrier(view);
  barriers_->add(view);
  // A barrier that does not block leaves the flag alone, so cards can walk over it. removeBarrier
  // makes the same distinction when it frees the cell.
  if (barrier->isblock) grid_.setWalkable(barrier->column, barrier->row, false);
}

void BattleField::removeBarrier(BarrierView* view) {
  if (!view) return;
  // The array and the parent may hold the last references, and the view's data is still read after
  // both have let go.
  const Ref<BarrierView> kept{view};
  barriers_->remove(view);
  view->removeFromParent();
  if (const BarrierVO* barrier = view->getVO(); barrier && barrier->isblock) {
    grid_.setWalkable(barrier->column, barrier->row, true);
  }
}

CardView* BattleField::getCardByID(const std::string& id) const {
  for (const auto& object : *cards_) {
    auto* view = static_cast<CardView*>(object.get());
    if (view->getVO()->ucid == id) return view;
  }
  return nullptr;
}

CardVO* BattleField::getCardByCID(const std::string& cid) const {
  for (const auto& object : *cards_) {
    CardVO* card = static_cast<CardView*>(object.get())->getVO();
    if (card->cid == cid) return card;
  }
  return nullptr;
}

BarrierView* BattleField::getBarrierByIndex(int index) const {
  for (const auto& object : *barriers_) {
    auto* view = static_cast<BarrierView*>(object.get());
    if (BattleUtil::cr2index(view->getVO()->column, view->getVO()->row) == index) return view;
  }
  return nullptr;
}

platform::Rect BattleField::getCellRect(int column, int row, const platform::Node* node) const {
  // The corner and the opposite corner are converted separately, first to world space and then to
  // the given node's space, so a scaled container gives a rectangle of the right size. Without a
  // node the result stays in world coordinates.
  const Point corner = BattleUtil::cr2xy(column, row, false, true);
  Point low = container_->convertToWorldSpace(corner);
  Point high = container_->convertToWorldSpace(corner + Point{BattleUtil::kCellWidth, BattleUtil::kCellHeight});
  if (node) {
    low = node->convertToNodeSpace(low);
    high = node->convertToNodeSpace(high);
  }
  return {low, {high.x - low.x, high.y - low.y}};
}

bool BattleField::isTouched(Point point) const {
  const Point local = container_->convertToNodeSpace(point);
  return platform::Rect{{0, 0},
                        {BattleUtil::kColumns * BattleUtil::kCellWidth, BattleUtil::kRows * BattleUtil::kCellHeight}}
      .contains(local);
}

bool BattleField::isGroup1HasMoveableCard() const {
  for (const auto& object : *cards_) {
    const auto* view = static_cast<const CardView*>(object.get());
    if (view->getVO()->owner == 1 && view->isMoveable()) return true;
  }
  return false;
}

// Turns the cards to one status and calls back when the last has finished. If 3 of 5 cards differ
// from their target, the count is 3 and the third report runs the callback; if none differs, it
// runs at once.
void BattleField::setAllCardsStatus(CardStatus status, bool animated, const platform::Callback<void()>& callback) {
  statusCallback_ = callback;
  statusCountDown_ = 0;
  // A copy is walked, because a callback fired during the loop may add or remove cards.
  const Ref<platform::Array> cards{GameUtils::cloneArray(cards_)};
  for (const auto& object : *cards) {
    const auto* view = static_cast<const CardView*>(object.get());
    if (view->getStatus() != (status == CARD_STATUS_OWN_FACE ? ownFace(view->getVO()) : status)) ++statusCountDown_;
  }
  if (statusCountDown_ == 0) {
    const auto done = std::exchange(statusCallback_, {});
    done();
    return;
  }
  for (const auto& object : *cards) {
    auto* view = static_cast<CardView*>(object.get());
    const CardStatus target = status == CARD_STATUS_OWN_FACE ? ownFace(view->getVO()) : status;
    // setStatus is called for cards already in the target status too. The count leaves those out,
    // so it holds as long as setStatus does not call back for a card with nothing to turn.
    view->setStatus(target, animated, {this, &BattleField::onCardStatusChanged}, AFTER_NOTHING);
  }
}

void BattleField::onCardStatusChanged() {
  if (--statusCountDown_ > 0) return;
  const auto done = std::exchange(statusCallback_, {});
  done();
}

// Switches between sides 1 and 2 and takes one turn off the buffs of the cards on both sides, not
// just those of the side that is about to move.
void BattleField::onTurnPlayer() {
  movingSide_ = movingSide_ == 1 ? 2 : 1;
  for (const auto& object : *cards_) static_cast<CardView*>(object.get())->updateBuffDuration(1);
}

// Selectability is worked out from the side to move, the face and the card's own state at the time
// of the call. It does not follow later changes by itself; onTurnPlayer, for one, does not refresh
// it.
void BattleField::setOperability(bool operability) {
  operability_ = operability;
  for (const auto& object : *cards_) {
    auto* view = static_cast<CardView*>(object.get());
    view->setSelectable(operability && view->getStatus() == CARD_STATUS_FACE && view->getVO()->owner == movingSide_ &&
                        view->isMoveable());
  }
}

// Input.

Point BattleField::toCell(Point world, bool clamp) const {
  return BattleUtil::xy2cr(container_->convertToNodeSpace(world), true, clamp);
}

bool BattleField::isOwn(const CardViewBase* view) const {
  return view && view->getVO() && view->getVO()->owner == movingSide_;
}

void BattleField::command(int type, int a, int b, int c) { actionHandler_(type, a, b, c); }

void BattleField::toast(const std::string& key) { GameNotificationManager::getInstance()->Warning(key, true); }

// Remembers what lies under the finger. The ghost is tried before the cards and the cards before
// the barriers, so the first match wins where they share a cell. While a spell is being aimed
// nothing is remembered, as the release alone picks the target.
void BattleField::touchBeginHandler(Point point) {
  pressed_ = nullptr;
  if (!operability_ || chosenSpell_) return;
  const Point cell = toCell(point, true);
  if (ghost_->hasBeenTouched(cell)) {
    pressed_ = ghost_.get();
  } else {
    for (const auto& object : *cards_) {
      auto* view = static_cast<CardView*>(object.get());
      if (view->hasBeenTouched(cell)) {
        pressed_ = view;
        break;
      }
    }
  }
  if (!pressed_) {
    for (const auto& object : *barriers_) {
      auto* view = static_cast<BarrierView*>(object.get());
      if (view->hasBeenTouched(cell)) {
        pressed_ = view;
        break;
      }
    }
  }
  // A face-down card is left out, so holding it does not bring up its information. The ghost is
  // not a CardView and fails the cast, so it has no long press either.
  const auto* card = dynamic_cast<CardView*>(pressed_.get());
  const bool longPressable =
      (card && card->getStatus() == CARD_STATUS_FACE) || dynamic_cast<BarrierView*>(pressed_.get());
  if (longPressable && longPressEnabled_) {
    longPressRunning_ = true;
    scheduleOnce({this, &BattleField::onLongPress}, config()->floatFromKey("longPressTime"));
  }
}

void BattleField::onLongPress(float) {
  longPressRunning_ = false;
  if (pressed_)
    platform::NotificationCenter::getInstance()->postNotification(kCheckBattleElementNotification, pressed_);
}

void BattleField::stopLongPress() {
  if (!longPressRunning_) return;
  longPressRunning_ = false;
  unschedule({this, &BattleField::onLongPress});
}

// Sliding off the pressed node gives up both the long press and the node. The release can still
// count as a touch on the bare grid.
void BattleField::touchMovedHandler(Point point) {
  if (!pressed_) return;
  if (!GameUtils::getNodeRect(pressed_).contains(point)) {
    stopLongPress();
    pressed_ = nullptr;
  }
}

// Returns the index of the cell that was acted on, or -1 when the touch had no effect here. The
// long press is stopped before the operability check, so it cannot fire after the finger is up.
int BattleField::touchEndedHandler(Point point) {
  stopLongPress();
  if (!operability_) return -1;
  if (chosenSpell_) {
    // No clamping for spells: a release outside the board has to remain outside so that it cancels
    // the spell, where clamping would turn it into a hit on an edge cell.
    const Point cell = toCell(point, false);
    onMaigcTargetChoosen(cell);
    return BattleUtil::cr2index(static_cast<int>(cell.x), static_cast<int>(cell.y));
  }
  const Point cell = toCell(point, true);
  const int index = BattleUtil::cr2index(static_cast<int>(cell.x), static_cast<int>(cell.y));
  // The node is taken out of the member and held here, because the selection methods call
  // deselect, which resets pressed_.
  const Ref<platform::Node> pressed = std::exchange(pressed_, nullptr);
  if (auto* card = dynamic_cast<CardViewBase*>(pressed.get())) {
    if (!card->hasBeenTouched(cell)) return -1;
    onCardSelected(card);
    return index;
  }
  if (auto* barrier = dynamic_cast<BarrierView*>(pressed.get())) {
    if (barrier->hasBeenTouched(cell) && onBarrierSelected(barrier)) return index;
  }
  // While a target is chosen after a move, a touch on an empty cell is ignored, and the ghost and
  // its targets stay. In the normal mode it goes on to the grid and may start a move.
  if (mode_ != TARGET_CHOOSE_CARD) return -1;
  onTouchGrid(cell);
  return index;
}

// Handles a tap on a card in two stages. In TARGET_CHOOSE_AFTER_MOVE the ghost marks the
// destination and the tap settles the move; otherwise the tap attacks, opens, selects or
// deselects. Commands go out after deselect, so the handler meets a board with no selection left.
void BattleField::onCardSelected(CardViewBase* view) {
  const Ref<CardViewBase> touched{view};
  if (mode_ == TARGET_CHOOSE_AFTER_MOVE) {
    const bool target = targets_->contains(view);
    const bool ghost = view == ghost_.get();
    if (!ghost && !target && !isOwn(view)) return;
    // The shield keeps a card from being attacked, and neither of these is a target: the ghost is a copy of the
    // selected card, buffs and all, and refusing it would keep a shielded card from ever moving.
    if (!ghost && view != selected_.get() && view->getVO()->hasBuff(kHolyShieldBuff)) {
      toast("cantSelectShenShengHuDun");
      deselect();
      return;
    }
    // The mode is reset and the cells are read before the branches below, because deselect drops
    // selected_ and hides the ghost.
    mode_ = TARGET_CHOOSE_CARD;
    const int from = cellOf(selected_->getVO());
    const int to = cellOf(ghost_->getVO());
    if (target) {
      const int at = cellOf(view->getVO());
      deselect();
      command(BATTLE_ACTION_MOVE_AND_ATTACK, from, to, at);
    } else if (ghost) {
      deselect();
      command(BATTLE_ACTION_MOVE, from, to);
    } else if (view == selected_.get()) {
      deselect();
    } else {
      deselect();
      // Another of the player's own cards replaces the selection. The mode is already back to
      // TARGET_CHOOSE_CARD, so this call takes the normal path and does not recurse further.
      onCardSelected(view);
    }
    return;
  }

  if (auto* old = dynamic_cast<CardView*>(selected_.get())) old->setSelected(false);
  hideIndicator(false);
  if (view == selected_.get()) {
    deselect();
    return;
  }
  // Tested before the general deselect below, which empties targets_. Cards within range are
  // attacked here without a move.
  if (selected_ && isOwn(selected_) && targets_->contains(view)) {
    if (view->getVO()->hasBuff(kHolyShieldBuff)) {
      toast("cantSelectShenShengHuDun");
      deselect();
      return;
    }
    const int from = cellOf(selected_->getVO());
    const int at = cellOf(view->getVO());
    deselect();
    command(BATTLE_ACTION_ATTACK, from, at);
    return;
  }
  deselect();
  auto* card = dynamic_cast<CardView*>(view);
  if (!card) return;
  // Opening comes before the ownership test, so a face-down card can be turned over whichever side
  // it belongs to.
  if (card->getStatus() == CARD_STATUS_BACK) {
    command(BATTLE_ACTION_OPEN, cellOf(card->getVO()));
  } else if (!isOwn(card)) {
    toast("cantSelectEnemy");
  } else if (card->isMoveable()) {
    selected_ = card;
    card->setSelected(true);
    getAvailableTargets(card);
    showAttackableArea(card, true);
  } else {
    toast("cantSelectFrozonCard");
  }
}

void BattleField::onTouchGrid(Point cell) {
  if (!selected_) return;
  if (auto* card = dynamic_cast<CardView*>(selected_.get())) card->setSelected(false);
  hideIndicator(false);
  if (isOwn(selected_)) {
    for (const auto& object : *movableNodes_) {
      auto* node = static_cast<ANode*>(object.get());
      if (node->x == static_cast<int>(cell.x) && node->y == static_cast<int>(cell.y)) {
        // Return at once: trying2Move reaches showAttackableArea, which empties movableNodes_, the
        // very list this loop is walking.
        trying2Move(node);
        return;
      }
    }
  }
  deselect();
}

// Shows the move before it is made: the ghost stands on the chosen cell and the targets are
// recomputed from there. No command is sent until the next tap confirms it.
void BattleField::trying2Move(ANode* node) {
  // The ghost gets a clone, so placing it cannot alter the selected card's own data, from which
  // the starting cell is still read later.
  ghost_->setVO(selected_->getVO()->clone());
  ghost_->setGridPosition(node->x, node->y);
  ghost_->setVisible(true);
  ghost_->setOpacity(static_cast<int>(kGhostOpacity));
  getAvailableTargets(ghost_);
  showAttackableArea(ghost_, false);
  mode_ = TARGET_CHOOSE_AFTER_MOVE;
}

// Attacks a barrier, straight away or after the move the ghost stands for. False means that it is
// no target, and touchEndedHandler then treats the touch as one on the bare cell.
bool BattleField::onBarrierSelected(BarrierView* barrier) {
  if (!selected_ || !isOwn(selected_) || !targets_->contains(barrier)) return false;
  const int from = cellOf(selected_->getVO());
  const int at = BattleUtil::cr2index(barrier->getVO()->column, barrier->getVO()->row);
  const bool moved = mode_ == TARGET_CHOOSE_AFTER_MOVE;
  const int to = moved ? cellOf(ghost_->getVO()) : kNoArgument;
  deselect();
  if (moved) {
    command(BATTLE_ACTION_MOVE_AND_ATTACK, from, to, at);
  } else {
    command(BATTLE_ACTION_ATTACK, from, at);
  }
  return true;
}

// Resets the whole selection state: card, marks, targets, moves, ghost, pressed node and mode.
// Callers have to read the cells and targets they need beforehand. It may be called with nothing
// selected.
void BattleField::deselect() {
  if (auto* card = dynamic_cast<CardView*>(selected_.get())) card->setSelected(false);
  selected_ = nullptr;
  hideIndicator(false);
  targets_->clear();
  movableNodes_->clear();
  ghost_->setVisible(false);
  pressed_ = nullptr;
  mode_ = TARGET_CHOOSE_CARD;
}

void BattleField::hideIndicator(bool clearPools) { indicator_->clearIndicator(clearPools); }

int BattleField::getDistanceBetween2Cards(const CardVO* a, int column, int row) {
  // Steps along columns plus steps along rows, with no diagonals: from column 1, row 2 to column
  // 3, row 1 the distance is 2 + 1 = 3.
  return std::abs(a->column - column) + std::abs(a->row - row);
}

void BattleField::getAvailableTargets(const CardViewBase* view) {
  targets_->clear();
  // The distance is measured from the view's own data, so passing the ghost gives the targets
  // reachable from the planned cell.
  const CardVO* viewer = view->getVO();
  for (const auto& object : *cards_) {
    auto* card = static_cast<CardView*>(object.get());
    // Skips the face-up cards of the side to move. A face-down card within range is a target
    // whoever owns it, as its side is not known yet to the player.
    if (card->getStatus() == CARD_STATUS_FACE && isOwn(card)) continue;
    if (getDistanceBetween2Cards(viewer, card->getVO()->column, card->getVO()->row) <= viewer->atkRange) {
      targets_->add(card);
    }
  }
  for (const auto& object : *barriers_) {
    auto* barrier = static_cast<BarrierView*>(object.get());
    if (barrier->canAttack() &&
        getDistanceBetween2Cards(viewer, barrier->getVO()->column, barrier->getVO()->row) <= viewer->atkRange) {
      targets_->add(barrier);
    }
  }
}

void BattleField::showAttackableArea(const CardViewBase* view, bool withMoves) {
  for (const auto& object : *targets_) {
    int column = 0, row = 0;
    if (!cellOfView(static_cast<platform::Node*>(object.get()), column, row)) continue;
    indicator_->drawAttackableCell(column, row);
    indicator_->showAttackableIndicator(column, row);
  }
  // Cleared even when no moves are wanted, so that a ghost already placed cannot be moved on to a
  // second cell.
  movableNodes_->clear();
  if (!withMoves) return;
  const CardVO* card = view->getVO();
  const int steps = card->getAct();
  grid_.setStartNode(card->column, card->row);
  for (const auto& object : *grid_.getNodesNearby(card->column, card->row, steps)) {
    auto* node = static_cast<ANode*>(object.get());
    if (!node->walkable) continue;
    grid_.setEndNode(node->x, node->y);
    // Blocked cells can force a detour, so being nearby is not enough and the real path is
    // measured. With 2 steps, a cell whose path holds 3 nodes is left out.
    if (!astar_.findPath(&grid_) || astar_.getPath()->count() > steps) continue;
    movableNodes_->add(node);
    indicator_->drawMovableCell(node->x, node->y);
  }
}

// Spells.

bool BattleField::isNoTargetMagic(int type) {
  // The parity swaps around type 33: up to 32 the even types need no target, from 35 the odd ones.
  // Type 4 and type 35 give true, types 3, 33 and 36 give false.
  if (type >= 2 && type <= 32) return type % 2 == 0;
  if (type >= 35 && type <= 47) return type % 2 == 1;
  return false;
}

void BattleField::setMagic(SkillVO* spell) {
  // The spell is stored before deselect and the target search, since showMagicAvailableTargets
  // reads chosenSpell_. Passing null ends the aiming and shows nothing.
  chosenSpell_ = spell;
  deselect();
  magicTargetCells_.clear();
  if (spell) showMagicAvailableTargets(true);
}

// Decides whether a spell may hit a card, for single targets and, with forAoe, for spells on many.
// The tests run from side and kind to range, face, immunity, existing effects and health; the
// first that fails refuses the card. Without a base row the type is 0, which restricts neither
// side nor kind.
bool BattleField::passesMagicRules(const CardView* view, const SkillVO* spell, bool forAoe) const {
  const SkillBaseVO* base = spell->getSkillBase();
  const int type = base ? base->stargetType : 0;
  const CardVO* card = view->getVO();
  const int side = magicSide(type);
  if ((side == 1 && card->owner != 2) || (side == 2 && card->owner != 1)) return false;
  if (const int kind = magicKind(type); kind != 0 && card->faction != kind) return false;
  if (!forAoe && type >= 27 && type <= 32 && card->rangeType() != 2) return false;
  const bool wantsFaceDown = type == 7 || type == 8;
  // Types 7 and 8 take face-down cards and refuse face-up ones; for the other types it is the
  // reverse.
  if ((view->getStatus() == CARD_STATUS_BACK) != wantsFaceDown) return false;
  if (side == 0 || side == 1) {
    for (const int immunity : kSpellImmunity) {
      if (card->hasSkill(immunity)) return false;
    }
  }
  const int effect = base ? base->sid : spell->sid;
  // A card already under the spell's effect is refused. The buff ids are derived from the spell's:
  // for sid 12, buff 2012 or 3012 rules the card out.
  if (card->hasBuff(effect + 2000) || card->hasBuff(effect + 3000)) return false;
  // Healing is pointless at full health and impossible under kNoHealBuff. Type 46 is tested when a
  // single target is chosen, type 47 when an area is hit.
  if (!forAoe && type == 46 && (card->getHp() >= card->getMaxHp() || card->hasBuff(kNoHealBuff))) return false;
  if (forAoe && type == 47 && (card->getHp() == card->getMaxHp() || card->hasBuff(kNoHealBuff))) return false;
  return true;
}

void BattleField::showMagicAvailableTargets(bool show) {
  indicator_->setVisible(show);
  hideIndicator(false);
  magicTargetCells_.clear();
  const SkillBaseVO* base = chosenSpell_ ? chosenSpell_->getSkillBase() : nullptr;
  const int type = base ? base->stargetType : 0;
  // The types without a target, and type 33, add no cells. The list then stays empty and the
  // aiming is cancelled below, just as when no card passes the rules.
  if (base && !isNoTargetMagic(type) && type != 33) {
    for (const auto& object : *cards_) {
      const auto* view = static_cast<const CardView*>(object.get());
      if (!passesMagicRules(view, chosenSpell_, false)) continue;
      magicTargetCells_.push_back(cellOf(view->getVO()));
      indicator_->showMagicTargetIndicator(view->getVO()->column, view->getVO()->row);
    }
  }
  if (magicTargetCells_.empty()) {
    toast("haveNoAvailableMagicTiget");
    platform::NotificationCenter::getInstance()->postNotification(kCancelMagicNotification);
  }
}

void BattleField::onMaigcTargetChoosen(Point cell) {
  const int index = BattleUtil::cr2index(static_cast<int>(cell.x), static_cast<int>(cell.y));
  // The index alone is not enough. Counted row by row, as moveTo decodes it, column kColumns of
  // row 0 has the same index as column 0 of row 1, so a touch beside the board could match a real
  // target.
  const bool inside = cell.x >= 0 && cell.x < BattleUtil::kColumns && cell.y >= 0 && cell.y < BattleUtil::kRows;
  if (inside && GameUtils::indexOf(magicTargetCells_, index) >= 0) {
    platform::NotificationCenter::getInstance()->postNotification(kCastMagicNotification,
                                                                  platform::Integer::create(index));
  } else {
    platform::NotificationCenter::getInstance()->postNotification(kCancelMagicNotification);
  }
}

// One card that passes is enough for an area spell to be usable; the search stops there.
bool BattleField::getAoeMagicAvailableFreed(SkillVO* spell) const {
  if (!spell) return false;
  for (const auto& object : *cards_) {
    if (passesMagicRules(static_cast<const CardView*>(object.get()), spell, true)) return true;
  }
  return false;
}

// Playback.

void BattleField::finishLater(int code) { BattleUtil::postActionFinish(code); }

void BattleField::onFinishNone(platform::Object*) { finishLater(BATTLE_ACTION_CODE_NONE); }
void BattleField::onFinishHurt(platform::Object*) { finishLater(BATTLE_ACTION_CODE_LOSE_HP); }
void BattleField::onFinishBeatBack(platform::Object*) { finishLater(BATTLE_ACTION_CODE_BEAT_BACK); }
void BattleField::onFinishMagic(platform::Object*) { finishLater(BATTLE_ACTION_CODE_MAGIC); }
void BattleField::onFinishPlain() { finishLater(0); }

Point BattleField::cardCentre(const CardVO* card) const {
  return BattleUtil::cr2xy(card->column, card->row, true, true);
}

// Takes the card off the board and returns its centre in world coordinates, or the zero point when
// there is no such card. In that case the unit is reported here, so that playback does not wait
// for it.
Point BattleField::killCard(const std::string& id, bool animate) {
  CardView* card = findCard(id);
  if (!card) {
    platform::logInfo("the card you kill is not exist!");
    finishLater(BATTLE_ACTION_CODE_DEATH);
    return {};
  }
  // The array may hold the last reference, and the card is still needed for its cell, its position
  // and the death itself.
  const Ref<CardView> kept{card};
  if (selected_.get() == card) deselect();
  cards_->remove(card);
  // A card that dies while walking must not report an arrival any more.
  card->setArriveHandler({});
  grid_.setWalkable(card->getVO()->column, card->getVO()->row, true);
  const Point centre = container_->convertToWorldSpace(card->getPosition());
  card->kill(animate);
  return centre;
}

// The value lists health, attack and cell: "12,4,7" revives the card with 12 health and 4 attack
// on cell 7. Parts left out at the end keep the card's present values and place.
void BattleField::reviveCard(const std::string& id, const std::string& value) {
  CardView* card = findCard(id);
  if (!card) {
    platform::logInfo("BattleField::reviveCard card does not exist!");
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  const std::vector<int> parts = GameUtils::splitStringAndTransform2IntVector(value, ",");
  // Checked before anything changes, so a bad cell leaves both the card and the grid as they were.
  if (parts.size() >= 3 && !BattleUtil::isOnBoard(parts[2])) {
    platform::logError("BattleField::reviveCard cell %d is off the board!", parts[2]);
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  CardVO* vo = card->getVO();
  if (parts.size() >= 3) {
    const std::unique_ptr<Location> location(Location::CreateFromIndex(parts[2]));
    if (location->x != vo->column || location->y != vo->row) {
      // The old cell is freed before the view is moved, while the card's data still names it.
      grid_.setWalkable(vo->column, vo->row, true);
      card->setGridPosition(location->x, location->y);
      grid_.setWalkable(location->x, location->y, false);
    }
  }
  card->revive(parts.size() > 0 ? parts[0] : vo->getHp(), parts.size() > 1 ? parts[1] : vo->getAttack());
}

// Sends a card along a comma-separated list of cell indices, read row by row: on a board 5 wide,
// index 7 would be column 2, row 1. The unit is reported by onCardArrived, or here when the card
// or a cell is wrong.
void BattleField::moveTo(const std::string& id, const std::string& path) {
  CardView* card = findCard(id);
  if (!card) {
    platform::logInfo("BattleField::moveTo card:%s is not exist!", id);
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  platform::Array* nodes = platform::Array::create();
  for (const int index : GameUtils::splitStringAndTransform2IntVector(path, ",")) {
    if (!BattleUtil::isOnBoard(index)) {
      platform::logError("BattleField::moveTo cell %d is off the board!", index);
      finishLater(BATTLE_ACTION_CODE_NONE);
      return;
    }
    nodes->add(ANode::create(index % BattleUtil::kColumns, index / BattleUtil::kColumns));
  }
  // Freed first, blocked second: a path that ends where it began must leave that cell blocked. The
  // last cell is reserved before the walk starts, not on arrival.
  grid_.setWalkable(card->getVO()->column, card->getVO()->row, true);
  if (!nodes->empty()) {
    const auto* last = nodes->at<ANode>(nodes->count() - 1);
    grid_.setWalkable(last->x, last->y, false);
  }
  // Cards walking at the same time share one looping sound, so it is not started twice.
  if (!walkSound_) {
    walkSound_ = OvMusicManager::getInstance()->playEffect(
        config()->stringFromKey("walkEffect") + StaticConfig::getInstance()->stringFromKey("soundFileExtension"), true);
  }
  card->setPath(nodes);
}

// The handler that addCard gives to the views. It stops the walking sound, snaps the card to the
// cell under its present position and reports the move as finished.
void BattleField::onCardArrived(platform::Object* view) {
  auto* card = dynamic_cast<CardView*>(view);
  if (walkSound_) OvMusicManager::getInstance()->stopEffect(std::exchange(walkSound_, 0));
  if (card) {
    const Point cell = BattleUtil::xy2cr(card->getPosition(), true, true);
    card->setGridPosition(static_cast<int>(cell.x), static_cast<int>(cell.y));
  }
  finishLater(BATTLE_ACTION_CODE_NONE);
}

void BattleField::attackCard(const std::string& attackerId, const std::string& targetId) {
  CardView* attacker = findCard(attackerId);
  CardView* target = findCard(targetId);
  if (!attacker || !target) {
    platform::logInfo("BattleField::attackCard can`t find the attacked card");
    finishLater(BATTLE_ACTION_CODE_ATTACK);
    return;
  }
  attack(attacker, target, {this, &BattleField::onAttackCardFinish});
}

// Plays the attack itself for cards and barriers alike; the handler decides what the hit does.
// Ranged cards shoot when the target is more than one step away and strike like the others when it
// is next to them.
void BattleField::attack(CardView* attacker, platform::Sprite* target,
                         const platform::Callback<void(platform::Object*)>& handler) {
  auto* parameter = BattleAttackFinishHandlerParameter::create(attacker, target);
  const CardVO* card = attacker->getVO();
  int column = 0, row = 0;
  cellOfView(target, column, row);
  if (card->rangeType() == 2 && getDistanceBetween2Cards(card, column, row) > 1) {
    container_->addBullet("201", attacker->getPosition(), target->getPosition(), handler, parameter);
    return;
  }
  const int dc = column - card->column;
  const int dr = row - card->row;
  // Towards the target along the axis it lies furthest on; rows grow downwards on screen.
  const Point towards =
      std::abs(dc) >= std::abs(dr) ? Point{static_cast<float>(sign(dc)), 0} : Point{0, static_cast<float>(-sign(dr))};
  // For a target 2 columns right and 1 row up, dc is 2 and dr is -1. The column axis wins, towards
  // is (1, 0), the step back is (-20, 0) and the angle is -15.
  const Point away{-towards.x * kAttackStepBack, -towards.y * kAttackStepBack};
  const float angle = away.x < 0 || away.y < 0 ? -kAttackTurn : kAttackTurn;
  const float prepare = config()->floatFromKey("battleAttackPrepareTime");
  const float rush = config()->floatFromKey("battleAttackRushTime");
  const float back = config()->floatFromKey("battleAttackBackTime");
  const Point home = attacker->getPosition();
  attacker->increaseZOrder();
  // The handler runs at the moment of contact, before the way back. The turns add up to zero, for
  // instance -15, +30 and -15, and the return goes to the stored position, so the card ends as it
  // began.
  attacker->runAction(action::sequence(
      {action::spawn({action::moveBy(prepare, away), action::rotateBy(prepare, angle)}),
       action::spawn({action::moveTo(rush, target->getPosition()), action::rotateBy(rush, -2 * angle)}),
       action::call(handler, parameter), action::spawn({action::moveTo(back, home), action::rotateBy(back, angle)}),
       action::instant([](platform::Node& node) { static_cast<CardView&>(node).restoreZOrder(); })}));
}

// The hit on a card: melee attackers push the target along the line of attack and back, others
// shake it sideways by -10, +20 and -10. Both add up to zero, so the target ends where it stood.
// The unit is reported without waiting for that movement.
void BattleField::onAttackCardFinish(platform::Object* object) {
  auto* parameter = static_cast<BattleAttackFinishHandlerParameter*>(object);
  const CardVO* attacker = parameter->attacker->getVO();
  if (const CardVO* target = cardOf(parameter->target)) {
    if (attacker->rangeType() == 1) {
      const int dc = target->column - attacker->column;
      const int dr = target->row - attacker->row;
      const Point push =
          std::abs(dc) >= std::abs(dr) ? Point{sign(dc) * kHurtPush, 0} : Point{0, -sign(dr) * kHurtPush};
      const float half = config()->floatFromKey("battleGetHurtByCardDuration") * 0.5f;
      parameter->target->runAction(
          action::sequence({action::moveBy(half, push), action::moveBy(half, {-push.x, -push.y})}));
    } else {
      const float third = config()->floatFromKey("battleGetHurtByBulletDuration") / 3;
      parameter->target->runAction(action::sequence(
          {action::moveBy(third, {-10, 0}), action::moveBy(third, {20, 0}), action::moveBy(third, {-10, 0})}));
    }
  }
  finishLater(BATTLE_ACTION_CODE_ATTACK);
}

// Looks up both partners before starting, since attack needs the two positions. The barrier loses
// its health in time2GetHurt, when the blow lands, and not here.
void BattleField::attackBarrier(const std::string& id, int index) {
  CardView* card = findCard(id);
  if (!card) {
    platform::logInfo("BattleField::attackBarrier card:%s is not exist!", id);
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  BarrierView* barrier = getBarrierByIndex(index);
  if (!barrier) {
    platform::logInfo("BattleField::attackBarrier can`t find the barrier");
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  attack(card, barrier, {this, &BattleField::time2GetHurt});
}

void BattleField::time2GetHurt(platform::Object* object) {
  auto* parameter = static_cast<BattleAttackFinishHandlerParameter*>(object);
  if (auto* barrier = dynamic_cast<BarrierView*>(parameter->target.get())) barrier->getHurt();
  finishLater(BATTLE_ACTION_CODE_NONE);
}

void BattleField::floatText(const std::string& text, CardView* card, const std::string& fontKey, int kind,
                            const platform::Callback<void(platform::Object*)>& callback) {
  showBattleNotification(text, card->getPosition(), false, config()->stringFromKey(fontKey), {255, 255, 255}, 0, kind,
                         callback);
}

void BattleField::atkHideCard(const std::string& attackerId, const std::string& targetId, int skill) {
  CardView* attacker = findCard(attackerId);
  CardView* target = findCard(targetId);
  if (!attacker || !target) {
    platform::logInfo("BattleField::atkHideCard card is not exist!");
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  // The attack reports the unit; the text only decorates it.
  floatText(language("atkHideCard"), attacker, "CardSkillFontName", animated_text::kFade, {this, &BattleField::onNoOp});
  attackDiscover(attacker, target, skill);
}

void BattleField::attackDiscover(CardView* attacker, CardView* target, int skill) {
  // As `attack`, except that where a ranged card would shoot its bullet the skill plays instead.
  const CardVO* card = attacker->getVO();
  // Next to the target a ranged card strikes like any other, so distance 1 or less takes the
  // ordinary attack.
  if (card->rangeType() != 2 || getDistanceBetween2Cards(card, target->getVO()->column, target->getVO()->row) <= 1) {
    attack(attacker, target, {this, &BattleField::onAttackCardFinish});
    return;
  }
  const SkillBaseVO* base = skillBase(skill);
  if (!base) {
    platform::logError("BattleField::triggerSkill skill:%d is not exist!", skill);
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  CardViewSkillPlayInfo* info = CardViewSkillPlayInfo::create(base->sanimate, ANIMATE_PLAY_NORMAL, base->sanimatesound,
                                                              "", {this, &BattleField::onSkillPlayFinish});
  // The info carries the target's id and not its view, because the card may be gone when the
  // bullet lands.
  info->cardId = target->getVO()->ucid;
  info->bullet = base->bullet;
  info->startPoint = attacker->getPosition();
  info->endPoint = target->getPosition();
  // The bullet field is text; a value that reads as less than 1 means there is no bullet and the
  // animation starts on the target at once.
  if (GameUtils::string2int(base->bullet) >= 1) {
    container_->addBullet(base->bullet, attacker->getPosition(), target->getPosition(),
                          {this, &BattleField::onSkillBulletArrived}, info);
  } else {
    playSkillOn(target, info);
  }
}

void BattleField::playSkillOn(CardView* card, CardViewSkillPlayInfo* info) {
  // Nothing plays after a death: the unit is still reported.
  if (!card || !card->playAnimate(info)) finishLater(BATTLE_ACTION_CODE_NONE);
}

// Looks the card up again on landing. If it has been removed meanwhile, playSkillOn gets null and
// reports the unit.
void BattleField::onSkillBulletArrived(platform::Object* object) {
  auto* info = static_cast<CardViewSkillPlayInfo*>(object);
  playSkillOn(findCard(info->cardId), info);
}

void BattleField::onSkillPlayFinish(CardView*, CardViewSkillPlayInfo*) { finishLater(BATTLE_ACTION_CODE_NONE); }

void BattleField::fightBack(const std::string& id) {
  CardView* card = findCard(id);
  if (!card) {
    platform::logInfo("BattleField::fightBack card:%s is not exist!", id);
    finishLater(BATTLE_ACTION_CODE_BEAT_BACK);
    return;
  }
  floatText(language("fightBack"), card, "CardSkillFontName", animated_text::kFade,
            {this, &BattleField::onFinishBeatBack});
}

void BattleField::attackMiss(const std::string& id) {
  CardView* card = findCard(id);
  if (!card) {
    platform::logInfo("BattleField::attackMiss card is not exist!");
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  playSkillOn(card, CardViewSkillPlayInfo::create(config()->stringFromKey("missAnimate"), ANIMATE_PLAY_NORMAL, "", "",
                                                  {this, &BattleField::onSkillPlayFinish}));
}

// A positive amount is damage, a negative one healing: 5 asks for a change of -5 and floats "-5"
// in the red font, while -3 floats "HP+3" in the green one.
void BattleField::getHurt(const std::string& id, int amount) {
  CardView* card = amount != 0 ? findCard(id) : nullptr;
  const int change = card ? card->changeHP(-amount, true) : 0;
  // Covers a zero amount, an unknown card and health that did not change. No text rises in these
  // cases, so the unit has to be reported here.
  if (change == 0) {
    finishLater(BATTLE_ACTION_CODE_LOSE_HP);
    return;
  }
  const bool gain = change > 0;
  floatText(gain ? platform::format("HP+%d", change) : platform::format("%d", change), card,
            gain ? "battlefieldGreenNumberFontName" : "battlefieldRedNumberFontName", animated_text::kRise,
            {this, &BattleField::onFinishHurt});
}

void BattleField::setCardATK(const std::string& id, int attack) {
  CardView* card = findCard(id);
  if (!card) {
    platform::logInfo("BattleField::setCardSelectable card does not exist!");
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  // The difference must be taken before the new value is stored. Going from 5 to 7 floats "ATK+2",
  // from 5 to 3 "ATK-2", where the minus comes from the number itself.
  const int change = attack - card->getVO()->getAttack();
  if (change == 0) {
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  card->getVO()->setAttack(attack);
  floatText(change < 0 ? platform::format("ATK%d", change) : platform::format("ATK+%d", change), card,
            change < 0 ? "battlefieldRedNumberFontName" : "battlefieldBlueNumberFontName", animated_text::kRise,
            {this, &BattleField::onFinishNone});
}

void BattleField::setCardACT(const std::string& id, int steps) {
  CardView* card = findCard(id);
  if (!card) {
    platform::logInfo("BattleField::setCardACT card:%s is not exist!", id);
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  const int change = steps - card->getVO()->getAct();
  card->getVO()->setAct(steps);
  // The text also rises for a change of 0, unlike in setCardATK, so each path through the method
  // ends in a report, here through onFinishNone.
  floatText(language("move") + (change >= 1 ? "+" : "") + std::to_string(change), card,
            change < 1 ? "battlefieldRedNumberFontName" : "battlefieldBlueNumberFontName", animated_text::kRise,
            {this, &BattleField::onFinishNone});
}

void BattleField::setCardRange(const std::string& id, int range) {
  if (CardView* card = findCard(id)) {
    card->getVO()->atkRange = range;
  } else {
    platform::logInfo("BattleField::setCardRange card is not exist!");
  }
  // Outside the branches, since the new range has no animation whose end could report the unit.
  finishLater(BATTLE_ACTION_CODE_NONE);
}

void BattleField::addBuffForCard(const std::string& id, int skill, int duration) {
  if (CardView* card = findCard(id)) {
    card->addBuff(skill, duration);
  } else {
    platform::logInfo("BattleField::addBuffForCard  card:%s is not exist!", id);
  }
  finishLater(BATTLE_ACTION_CODE_NONE);
}

void BattleField::removeBuffFromCard(const std::string& id, int skill) {
  CardView* card = findCard(id);
  // The skill's row has to exist as well as the card; with either missing, no buff is removed and
  // the unit is still reported.
  if (card && skillBase(skill)) {
    card->removeBuff(skill, true);
  } else {
    platform::logInfo("BattleField::removeBuffFromCard  card:%s or skill:%d is not exist!", id, skill);
  }
  finishLater(BATTLE_ACTION_CODE_NONE);
}

void BattleField::turnCard(const std::string& id) {
  CardView* card = findCard(id);
  // A card already face up has nothing to turn, and the unit is over at once.
  if (!card || !card->setStatus(CARD_STATUS_FACE, true, {}, AFTER_FINISH_TURN_OVER)) {
    finishLater(BATTLE_ACTION_CODE_TURN_OVER);
  }
}

// Plays a skill on the card, with a bullet first when it comes from another card. For a spell the
// selfanimate animation is used and the name is passed along; otherwise sanimate plays without a
// name.
void BattleField::triggerSkill(const std::string& id, int skill, bool isSpell, const std::string& source) {
  const SkillBaseVO* base = skillBase(skill);
  if (!base) {
    platform::logError("BattleField::triggerSkill skill:%d is not exist!", skill);
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  CardView* card = findCard(id);
  if (!card) {
    platform::logInfo("BattleField::triggerSkill card:%s is not exist!", id);
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  CardViewSkillPlayInfo* info = CardViewSkillPlayInfo::create(
      isSpell ? base->selfanimate : base->sanimate, ANIMATE_PLAY_NORMAL, base->sanimatesound,
      isSpell ? base->sname : "", {this, &BattleField::onSkillPlayFinish});
  info->cardId = id;
  info->bullet = base->bullet;
  info->endPoint = card->getPosition();
  // An empty source or "0" stands for no source card. The skill then starts on the card itself and
  // no bullet flies, even if the row names one.
  CardView* from = !source.empty() && source != "0" ? findCard(source) : nullptr;
  info->startPoint = from ? from->getPosition() : card->getPosition();
  if (from && GameUtils::string2int(base->bullet) >= 1) {
    container_->addBullet(base->bullet, info->startPoint, info->endPoint, {this, &BattleField::onSkillBulletArrived},
                          info);
  } else {
    playSkillOn(card, info);
  }
}

void BattleField::skillActionStart(const std::string& id, int skill) {
  CardView* card = findCard(id);
  const SkillBaseVO* base = skillBase(skill);
  if (!card || !base) {
    platform::logInfo("BattleField::skillActionStart card or skill is not exist!");
    finishLater(BATTLE_ACTION_CODE_NONE);
    return;
  }
  playSkillOn(card, CardViewSkillPlayInfo::create(base->start, ANIMATE_PLAY_NORMAL, base->startsound, base->sname,
                                                  {this, &BattleField::onSkillPlayFinish}));
}

// Announces a spell by name on the indicator in the middle of the board. The unit ends with that
// display, through onFinishMagic, or at once when the spell has no row.
void BattleField::triggerMagic(int spell) {
  const SkillBaseVO* base = skillBase(spell);
  if (!base) {
    platform::logError("BattleField::triggerMagic magic:%d is not exist!", spell);
    finishLater(BATTLE_ACTION_CODE_MAGIC);
    return;
  }
  magicIndicator_->show(language("magic") + "." + base->sname, {this, &BattleField::onFinishMagic}, nullptr);
}

void BattleField::triggerTreat(const std::string& id) {
  platform::logInfo("card:%s triggerTreat!", id);
  finishLater(BATTLE_ACTION_CODE_NONE);
}

// Plays the event's animation from the barrier table on a sprite of its own at the given cell, so
// no barrier view has to be there. Both outcomes report code 0.
void BattleField::triggerBarrierEvent(int index, const std::string& barrierId) {
  const BarrierRow* row = DataManager::getInstance()->getBarrierRow(barrierId);
  if (!row) {
    platform::logError("BattleField::triggerBarrierEvent barrier:%s is not exist!", barrierId);
    finishLater(0);
    return;
  }
  platform::Sprite* player = platform::Sprite::create();
  player->setPosition(BattleUtil::index2xy(index, true));
  container_->addBarrierEventPlayer(player, row->sanimate, row->sanimatesound, {this, &BattleField::onFinishPlain});
}

// A missing barrier is logged and the unit is reported all the same, so playback moves on.
void BattleField::removeBarrierByIndex(int index) {
  if (BarrierView* barrier = getBarrierByIndex(index)) {
    removeBarrier(barrier);
  } else {
    platform::logInfo("the barrier you remvoe is not exist!");
  }
  finishLater(BATTLE_ACTION_CODE_NONE);
}

void BattleField::showBattleEventNotification(const std::string& name, const platform::Callback<void()>& callback) {
  platform::Sprite* picture = platform::Sprite::create();
  BattleUtil::showPicture(picture, config()->stringFromKey("battleEvent" + name));
  GameModel::getInstance()->registerBattleElement(picture);
  const platform::Size size = container_->getContentSize();
  picture->setPosition({size.width / 2 + 20, size.height / 2});
  picture->setOpacity(0);
  container_->addChild(picture, bfZOrder("bfEventNotiZOrder"));
  // The callback runs after the fade-out, 0.8 seconds in, and the picture is removed last, because
  // the sequence is running on it.
  picture->runAction(
      action::sequence({action::fadeIn(0.1f), action::delay(0.6f), action::fadeOut(0.1f), action::call(callback),
                        action::instant([](platform::Node& node) { node.removeFromParent(); })}));
}

void BattleField::showBattleNotification(const std::string& text, Point point, bool ttf, const std::string& font,
                                         platform::Color colour, float size, int kind,
                                         const platform::Callback<void(platform::Object*)>& callback) {
  // The zero point stands for the centre of the board, so text cannot be placed exactly in the
  // container's corner. In the same way a size of 0, which floatText passes, selects the default
  // font size.
  if (point == Point{}) {
    const platform::Size board = container_->getContentSize();
    point = {board.width / 2, board.height / 2};
  }
  notification_->show(text, point, ttf, font, colour, size > 0 ? size : BattleUtil::kNotificationFontSize, kind,
                      callback);
}
