/*
 * Declares the node that sits between the battle scene and the pieces on the board. Touches enter
 * through the three touch handlers, work on the selection, ghost and spell state kept in the
 * private fields, and leave as four integers through one stored handler. Results come back the
 * other way, through playback operations that name cards by string id and barriers by cell index,
 * with private finish callbacks at the end of the animations. Both directions share the same card
 * array, grid and container. A cell appears as a column and row pair, as a Point, or as one index
 * counted row by row.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/AStar.h"
#include "battle/BarrierView.h"
#include "battle/BattleConstants.h"
#include "battle/BattleFieldParts.h"
#include "battle/BattleUtil.h"
#include "battle/CardView.h"
#include "data/BarrierVO.h"
#include "data/SkillVO.h"
#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/Node.h"
#include "platform/Sprite.h"

// A new board starts in TARGET_CHOOSE_CARD, as set at mode_.
enum TargetChooseMode { TARGET_CHOOSE_CARD = 0, TARGET_CHOOSE_AFTER_MOVE = 1 };

// The 5 x 5 board of the battle screen. It turns the player's touches into commands for the scene, shows selection,
// movable and attackable cells and spell targets, and plays one animation per result unit. Every playback operation
// posts exactly one "battleActionFinishNotification" when its animation ends, also when it finds nothing to animate.
class BattleField : public platform::Node {
 public:
  // (BattleActionType, a, b, c); -2 for an argument the command does not use.
  using ActionHandler = platform::Callback<void(int, int, int, int)>;

  static BattleField* create();
  BattleField();
  ~BattleField() override;

  // Hands out the board's own array, not a copy, so a caller that adds or removes entries changes
  // the board itself.
  virtual platform::Array* getAliveCards() const { return cards_; }
  virtual platform::Array* getLastAliveCards() const { return lastAliveCards_; }
  virtual bool getOperability() const { return operability_; }
  virtual void setOperability(bool operability);

  // The board.
  void enterBattleFiled(const std::string& backgroundId, platform::Array* cardViews, platform::Array* barriers,
                        PLAY_EFFECT effect, const platform::Callback<void()>& callback);
  void clear();
  // Empties the array but keeps the object, so a pointer obtained earlier from getLastAliveCards
  // stays usable and now shows no cards.
  void removeLastAliveCards() { lastAliveCards_->clear(); }
  void addCard(CardView* view, bool place, bool setFace);
  void addBarrier(BarrierVO* barrier);
  void removeBarrier(BarrierView* view);
  CardView* getCardByID(const std::string& id) const;
  // Unlike getCardByID, this gives the card's data object and not its view, so the two results are
  // not interchangeable.
  CardVO* getCardByCID(const std::string& cid) const;
  BarrierView* getBarrierByIndex(int index) const;
  platform::Rect getCellRect(int column, int row, const platform::Node* node = nullptr) const;
  // Splits an index into column and row: with five columns, 13 gives column 13 % 5 = 3 and row 13
  // / 5 = 2. Valid indexes run from 0 to 24 and no check is made here; -1 would become column -1,
  // row 0, so test the result of touchEndedHandler before passing it on. Write nullptr, not 0, for
  // an absent node: a literal 0 as second argument selects the column and row overload.
  platform::Rect getCellRect(int index, const platform::Node* node = nullptr) const {
    return getCellRect(index % BattleUtil::kColumns, index / BattleUtil::kColumns, node);
  }
  // The point is read in the container's coordinates, not in those of this node, so a position
  // local to the board itself must be converted first.
  platform::Point bfPos2WorldPos(platform::Point point) const { return container_->convertToWorldSpace(point); }
  bool isTouched(platform::Point point) const;
  bool isGroup1HasMoveableCard() const;
  // CARD_STATUS_OWN_FACE turns every card to the side its card shows. No unit is finished by this.
  void setAllCardsStatus(CardStatus status, bool animated, const platform::Callback<void()>& callback);
  void onTurnPlayer();
  int getMovingSide() const { return movingSide_; }
  void setMovingSide(int side) { movingSide_ = side; }
  // Just stores the flag. It does not call stopLongPress or reset longPressRunning_, so a press
  // already being timed is not ended by this setter.
  void setLongPressEnabled(bool enabled) { longPressEnabled_ = enabled; }

  // Input.
  void setBattleActionHandler(const ActionHandler& handler) { actionHandler_ = handler; }
  void touchBeginHandler(platform::Point point);
  void touchMovedHandler(platform::Point point);
  // The touched cell's index, or -1.
  int touchEndedHandler(platform::Point point);
  void deselect();
  void hideIndicator(bool clearPools);
  void setMagic(SkillVO* spell);
  bool getAoeMagicAvailableFreed(SkillVO* spell) const;
  // Spells of these target types need no target cell.
  static bool isNoTargetMagic(int targetType);

  // Playback.
  platform::Point killCard(const std::string& id, bool animate);
  void reviveCard(const std::string& id, const std::string& value);
  void moveTo(const std::string& id, const std::string& path);
  void attackCard(const std::string& attacker, const std::string& target);
  // The barrier is given by index while the attacker is given by id, so the argument types differ
  // from those of attackCard.
  void attackBarrier(const std::string& id, int index);
  void attackMiss(const std::string& id);
  void atkHideCard(const std::string& attacker, const std::string& target, int skill);
  void fightBack(const std::string& id);
  void getHurt(const std::string& id, int amount);
  void setCardATK(const std::string& id, int attack);
  void setCardACT(const std::string& id, int steps);
  void setCardRange(const std::string& id, int range);
  void addBuffForCard(const std::string& id, int skill, int duration);
  void removeBuffFromCard(const std::string& id, int skill);
  void turnCard(const std::string& id);
  void triggerSkill(const std::string& id, int skill, bool isSpell, const std::string& source);
  void skillActionStart(const std::string& id, int skill);
  void triggerMagic(int spell);
  void triggerTreat(const std::string& id);
  void triggerBarrierEvent(int index, const std::string& barrierId);
  void removeBarrierByIndex(int index);
  void showBattleEventNotification(const std::string& name, const platform::Callback<void()>& callback);
  void showBattleNotification(const std::string& text, platform::Point point, bool ttf, const std::string& font,
                              platform::Color colour, float size, int kind,
                              const platform::Callback<void(platform::Object*)>& callback);

  // For the scene and the tests.
  BattleFieldElementContainer* getContainer() const { return container_; }
  BattleIndicator* getIndicator() const { return indicator_; }
  CardViewBase* getGhost() const { return ghost_; }
  CardViewBase* getSelectedCard() const { return selected_; }
  TargetChooseMode getTargetChooseMode() const { return mode_; }
  platform::Array* getTargets() const { return targets_; }
  platform::Array* getMovableNodes() const { return movableNodes_; }
  // This refers to the live vector. Copy it if the cells must outlast a later change to the spell
  // state, since such a change can invalidate iterators into it.
  const std::vector<int>& getMagicTargetCells() const { return magicTargetCells_; }
  // Returned by non-const reference, so edits made through it act directly on the board's grid.
  NodeGrid& getGrid() { return grid_; }
  MagicTriggeredIndicator* getMagicIndicator() const { return magicIndicator_; }
  BattleNotification* getNotification() const { return notification_; }

 private:
  // Gives the cell as a Point, the form onTouchGrid and onMaigcTargetChoosen take, whereas
  // getCellRect and touchEndedHandler also deal in a single index.
  platform::Point toCell(platform::Point world, bool clamp) const;
  // Column goes first, then row; swapping them would still compile. The card is dereferenced
  // unchecked, so it must not be null.
  static int cellOf(const CardVO* card) { return BattleUtil::cr2index(card->column, card->row); }
  bool isOwn(const CardViewBase* view) const;
  // The defaults fill b and c with the unused mark: command(type, 7) equals command(type, 7, -2,
  // -2). There is no default for a, so a command without arguments must pass -2 itself.
  void command(int type, int a, int b = -2, int c = -2);
  // A short message for the player, by its language key.
  void toast(const std::string& key);
  void onLongPress(float);
  void stopLongPress();

  void onCardSelected(CardViewBase* view);
  void onTouchGrid(platform::Point cell);
  bool onBarrierSelected(BarrierView* barrier);
  void trying2Move(ANode* node);
  void getAvailableTargets(const CardViewBase* view);
  void showAttackableArea(const CardViewBase* view, bool withMoves);
  // Despite the name, the second end is a cell and not a card, so a distance can also be measured
  // to or from an empty cell.
  static int getDistanceBetween2Cards(const CardVO* a, int column, int row);
  void showMagicAvailableTargets(bool show);
  void onMaigcTargetChoosen(platform::Point cell);
  bool passesMagicRules(const CardView* card, const SkillVO* spell, bool forAoe) const;

  CardView* findCard(const std::string& id) const { return getCardByID(id); }
  void finishLater(int code);
  void onCardArrived(platform::Object* view);
  // The target is a plain Sprite, which lets one routine serve targets of different view types;
  // the handler passed in decides what follows.
  void attack(CardView* attacker, platform::Sprite* target, const platform::Callback<void(platform::Object*)>& handler);
  void onAttackCardFinish(platform::Object* parameter);
  void time2GetHurt(platform::Object* parameter);
  void attackDiscover(CardView* attacker, CardView* target, int skill);
  void playSkillOn(CardView* card, CardViewSkillPlayInfo* info);
  void onSkillBulletArrived(platform::Object* info);
  void onSkillPlayFinish(CardView* view, CardViewSkillPlayInfo* info);
  void floatText(const std::string& text, CardView* card, const std::string& fontKey, int kind,
                 const platform::Callback<void(platform::Object*)>& callback);
  // The finish callbacks that take an Object pointer have the signature attack and floatText
  // expect; onFinishPlain fits callbacks without arguments.
  void onFinishNone(platform::Object*);
  void onFinishHurt(platform::Object*);
  void onFinishBeatBack(platform::Object*);
  void onFinishMagic(platform::Object*);
  void onFinishPlain();
  // Fills a required callback where nothing should follow. It posts no notification, so a playback
  // operation using it must finish its unit by another route.
  void onNoOp(platform::Object*) {}
  platform::Point cardCentre(const CardVO* card) const;

  void onEnterStatusDone();
  void onEntryCardDone();
  void onCardStatusChanged();
  void startEntryMoves();
  void fadeInEnemies();
  void onNewWaveMoveDone();
  void onNewWaveNotificationDone();

  platform::Ref<platform::Array> cards_;
  platform::Ref<platform::Array> lastAliveCards_;
  // Starts false, so a new board reports itself as not operable until this is switched on.
  bool operability_ = false;
  platform::Ref<CardViewBase> selected_;
  bool longPressEnabled_ = true;
  int movingSide_ = 1;
  unsigned walkSound_ = 0;
  platform::Ref<platform::Sprite> background_;
  // Sized by the same constants as the index arithmetic, so grid and indexes cover the same cells.
  // Being declared before astar_, it is built first and destroyed after it.
  NodeGrid grid_{BattleUtil::kColumns, BattleUtil::kRows};
  AStar astar_;
  platform::Ref<BattleFieldElementContainer> container_;
  platform::Ref<BattleIndicator> indicator_;
  platform::Ref<platform::Array> barriers_;
  platform::Ref<platform::Array> targets_;
  platform::Ref<platform::Array> movableNodes_;
  TargetChooseMode mode_ = TARGET_CHOOSE_CARD;
  ActionHandler actionHandler_;
  platform::Ref<CardViewBase> ghost_;
  platform::Ref<MagicTriggeredIndicator> magicIndicator_;
  platform::Ref<SkillVO> chosenSpell_;
  std::vector<int> magicTargetCells_;
  // Held as a plain Node, so code that needs a card or a barrier from it has to find out which
  // type it is.
  platform::Ref<platform::Node> pressed_;
  bool longPressRunning_ = false;
  platform::Ref<BattleNotification> notification_;
  // A single callback and a single counter, not one per request. They are separate from the entry
  // pair below, so a status change and an entry can be pending together without overwriting each
  // other's callback.
  platform::Callback<void()> statusCallback_;
  int statusCountDown_ = 0;
  platform::Callback<void()> entryCallback_;
  int entryCountDown_ = 0;
  bool newWaveNotified_ = false;
};
