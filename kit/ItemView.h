#pragma once

#include <string>

#include "platform/Callback.h"
#include "platform/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widget.h"

class OvCard;
class OvSkill;
class OvText;

// 0 skill shown, 1 no skill, 2 locked.
enum class SKILL_STATUS { kShown = 0, kNone = 1, kLocked = 2 };

// A card's skill icon, with a lock and the condition that unlocks it.
class CardSkillView : public platform::ui::Widget {
 public:
  using ClickHandler = platform::Callback<void(CardSkillView*)>;

  // Over the placeholder (its anchor, size, position and z-order), which it replaces.
  static CardSkillView* create(platform::ui::Widget* placeholder);

  virtual platform::Object* getVO() const { return vo_; }
  // The skill (an ISkillInfo): its icon, or no icon without one; the condition is cleared.
  virtual void setVO(platform::Object* skill);
  virtual SKILL_STATUS getSkillState() const { return state_; }
  virtual void setSkillState(SKILL_STATUS state);
  // A text shows the lock and the text over the icon; an empty text hides them.
  void setOpenCondition(const std::string& text);
  // Runs the animation once over the icon, then the callback.
  void playEffect(const std::string& animation, const platform::Callback<void()>& callback = {});

  // By default the view's own, which opens the skill's introduction.
  void setClickHandler(const ClickHandler& handler) { clickHandler_ = handler; }
  platform::ui::ImageView* getIcon() const { return icon_; }
  platform::ui::ImageView* getLockImage() const { return lock_; }
  platform::ui::Layout* getConditionOverlay() const { return overlay_; }
  OvText* getConditionText() const { return conditionText_; }
  platform::Sprite* getEffectSprite() const { return effect_; }

  bool initWithPlaceholder(platform::ui::Widget* placeholder);

 private:
  void onTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void defaultClickHandler(CardSkillView* view);

  platform::Ref<platform::Object> vo_;
  SKILL_STATUS state_ = SKILL_STATUS::kNone;
  platform::Ref<platform::ui::ImageView> icon_;
  platform::Ref<platform::ui::ImageView> lock_;
  platform::Ref<platform::ui::Layout> overlay_;
  platform::Ref<OvText> conditionText_;
  platform::Ref<platform::Sprite> effect_;
  ClickHandler clickHandler_;
};

// The icon of a kind of item or reward.
class ItemIcon : public platform::ui::ImageView {
 public:
  static ItemIcon* create();
  // In the placeholder's place: anchor, position and z-order, not its size.
  static ItemIcon* create(platform::ui::Widget* placeholder);

  void setItemType(int objectType);

  // Set by screens that show the large icons.
  bool useLargeIcon = false;

 protected:
  platform::ui::Widget* createCloneInstance() override { return create(); }
};

// A framed item slot: the item's picture, or a card or spell thumbnail for those rewards, with its amount.
class ItemView : public platform::ui::Widget {
 public:
  using ClickHandler = platform::Callback<void(platform::Object*)>;
  static constexpr float kBaseSize = 95;
  // How far the amount text keeps from the box's edges.
  static inline int amountTextOffset = 3;

  static ItemView* create();
  // At the placeholder's position and size, in its place.
  static ItemView* create(platform::ui::Widget* placeholder);
  bool init() override;

  virtual platform::Object* getVO() const { return vo_; }
  // The item (an IItemInfo).
  virtual void setVO(platform::Object* item);
  virtual bool getAmountTFShow() const { return amountShown_; }
  virtual void setAmountTFShow(bool show);

  void setCustomSize(platform::Size size);
  // By default the view's own, which opens the item's introduction.
  void setClickHandler(const ClickHandler& handler) { clickHandler_ = handler; }
  const ClickHandler& getClickHandler() const { return clickHandler_; }
  void forceClick();

  platform::ui::ImageView* getPicture() const { return picture_; }
  platform::ui::ImageView* getBorder() const { return border_; }
  platform::ui::ImageView* getAmountBox() const { return amountBox_; }
  OvText* getAmountText() const { return amountText_; }
  // Null until an item of that kind is shown.
  OvCard* getCardView() const { return card_; }
  OvSkill* getSkillView() const { return skill_; }

 protected:
  platform::ui::Widget* createCloneInstance() override { return create(); }
  void copySpecialProperties(platform::ui::Widget* source) override;
  // A new view builds its own parts.
  void copyClonedWidgetChildren(platform::ui::Widget* /*source*/) override {}

 private:
  void onTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void defaultClickHandler(platform::Object* item);
  void updateAmount();

  platform::Ref<platform::Object> vo_;
  bool amountShown_ = true;
  platform::Size customSize_{kBaseSize, kBaseSize};
  platform::Ref<platform::ui::ImageView> picture_;
  platform::Ref<platform::ui::ImageView> border_;
  platform::Ref<platform::ui::ImageView> amountBox_;
  platform::Ref<OvText> amountText_;
  platform::Ref<OvCard> card_;
  platform::Ref<OvSkill> skill_;
  ClickHandler clickHandler_;
};
