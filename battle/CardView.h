#pragma once

#include <string>

#include "battle/SkillViews.h"
#include "data/CardVO.h"
#include "platform/Callback.h"
#include "platform/Containers.h"
#include "platform/Label.h"
#include "platform/Sprite.h"

class CardView;

enum CardStatus { CARD_STATUS_BACK = 0, CARD_STATUS_FACE = 1, CARD_STATUS_OWN_FACE = 3 };
// What happens when a turn-over ends.
enum AfterStatusChangeDone { AFTER_FINISH_TURN_OVER = 0, AFTER_DIE = 1, AFTER_NOTHING = 2 };
enum AnimatePlayMode { ANIMATE_PLAY_NORMAL = 0, ANIMATE_PLAY_DEATH = 1 };
enum BLINK_TYPE { BLINK_HURT = 0, BLINK_HEAL = 1, BLINK_SELECTED = 2 };

// The colours of a value above, at and below the card's own.
inline constexpr platform::Color PROPERTY_ADDED_COLOR{0, 255, 204};
inline constexpr platform::Color PROPERTY_NO_CHANGE_COLOR{255, 255, 255};
inline constexpr platform::Color PROPERTY_REDUCE_COLOR{255, 153, 255};

// One animation queued on a card.
class CardViewSkillPlayInfo : public platform::Object {
 public:
  using FinishHandler = platform::Callback<void(CardView*, CardViewSkillPlayInfo*)>;

  static CardViewSkillPlayInfo* create(const std::string& animation, AnimatePlayMode mode, const std::string& sound,
                                       const std::string& caption, const FinishHandler& handler);

  virtual CardViewSkillPlayInfo* getNextSkillPlay() const { return next_; }
  virtual void setNextSkillPlay(CardViewSkillPlayInfo* info) { next_ = info; }
  virtual platform::Object* getFinishHandlerParam() const { return finishParam_; }
  virtual void setFinishHandlerParam(platform::Object* param) { finishParam_ = param; }
  void excuteFinishHandler(CardView* view) { finishHandler(view, this); }

  std::string animation;
  std::string sound;
  std::string caption;
  std::string bullet;
  AnimatePlayMode mode = ANIMATE_PLAY_NORMAL;
  FinishHandler finishHandler;
  std::string cardId;
  platform::Point startPoint;
  platform::Point endPoint;

 private:
  platform::Ref<CardViewSkillPlayInfo> next_;
  platform::Ref<platform::Object> finishParam_;
};

// The attacker and what it attacks, for the end of an attack.
class BattleAttackFinishHandlerParameter : public platform::Object {
 public:
  static BattleAttackFinishHandlerParameter* create(CardView* attacker, platform::Sprite* target);

  platform::Ref<CardView> attacker;
  platform::Ref<platform::Sprite> target;
};

// A card bound to its value object: picture, border, attack-type icon, attack and HP.
class CardViewBase : public platform::Sprite {
 public:
  static CardViewBase* create();
  ~CardViewBase() override;
  virtual bool init();

  virtual CardVO* getVO() const { return vo_; }
  virtual void setVO(CardVO* card);
  virtual void updateCard();

  // Writes the card's cell and puts the view on its centre.
  void setGridPosition(int column, int row);
  // Visible on the stage and standing on that cell (column, row).
  bool hasBeenTouched(platform::Point cell) const;
  bool isMoveable() const;
  void onVOPC(const std::string& property);

  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  platform::Label* getAttackLabel() const { return attackLabel_; }
  platform::Label* getHpLabel() const { return hpLabel_; }
  platform::Node* getContent() const { return content_; }

 private:
  platform::Ref<CardVO> vo_;
  bool touchEnabled_ = true;
  platform::Ref<platform::Label> attackLabel_;
  platform::Ref<platform::Label> hpLabel_;
  platform::Ref<platform::Node> content_;
  platform::Ref<platform::Sprite> picture_;
  platform::Ref<platform::Sprite> border_;
  platform::Ref<platform::Sprite> attackIcon_;
};

// The battle card: face and back, selection, walking, the queue of skill animations, buffs, HP, death and revival.
class CardView : public CardViewBase {
 public:
  static CardView* create();
  bool init() override;

  virtual void kill(bool animate);
  virtual bool getSelected() const { return selected_; }
  virtual void setSelected(bool selected);
  virtual platform::Array* getPath() const { return path_; }
  // Stops any walk; with nodes, walks them one after the other and then calls the arrive handler.
  virtual void setPath(platform::Array* nodes);
  virtual bool getSelectable() const { return selectable_; }
  virtual void setSelectable(bool selectable);

  // False when the card already shows that side: nothing happens then, and nothing is called.
  bool setStatus(CardStatus status, bool animated, const platform::Callback<void()>& callback = {},
                 AfterStatusChangeDone after = AFTER_NOTHING);
  CardStatus getStatus() const { return status_; }
  void startBlink(bool on, BLINK_TYPE type);
  // Answers the change the card took.
  int changeHP(int delta, bool blink);
  void addBuff(int skill, int duration);
  void removeBuff(int skill, bool animate);
  void updateBuffDuration(int turns);
  void setArriveHandler(const platform::Callback<void(platform::Object*)>& handler) { arriveHandler_ = handler; }
  // False when refused: nothing may follow a death.
  bool playAnimate(CardViewSkillPlayInfo* info);
  void revive(int hp, int attack);
  void increaseZOrder();
  void restoreZOrder();
  void playSound(const std::string& name);

  BuffView* getBuffView() const { return buffView_; }
  SkillView* getSkillView() const { return skillView_; }
  platform::Sprite* getBack() const { return back_; }
  platform::Sprite* getSelectableIndicator() const { return indicator_; }
  int getQueuedAnimations() const { return skillQueue_->count(); }

 private:
  void swapFace();
  void onTurnEnd();
  void walkNext();
  void onStepReached();
  void startPlay(CardViewSkillPlayInfo* info);
  void onSkillPlayOver();
  void playDeath();
  void onAnimatePlayOver(CardView* view, CardViewSkillPlayInfo* info);
  void showBombCountDown();

  platform::Ref<platform::Array> path_;
  platform::Ref<BuffView> buffView_;
  platform::Ref<platform::Sprite> back_;
  platform::Ref<SkillView> skillView_;
  platform::Callback<void(platform::Object*)> arriveHandler_;
  platform::Callback<void()> statusHandler_;
  AfterStatusChangeDone after_ = AFTER_NOTHING;
  bool raisedZ_ = false;
  platform::Ref<platform::Sprite> indicator_;
  platform::Ref<platform::Array> skillQueue_;
  bool selected_ = false;
  bool selectable_ = false;
  CardStatus status_ = CARD_STATUS_FACE;
};
