#pragma once

#include <string>

#include "app/base/BindableVO.h"
#include "app/base/GameConfig.h"
#include "app/base/GameUtils.h"
#include "platform/Action.h"
#include "platform/Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Widget.h"

class OvText;
class UIStarBar;

// Base of the card and spell thumbnails: a value object, a state (0 at first, then a CARD_STATUS) and a caption over
// the whole thumbnail that screens may fill.
class OvCardBase : public platform::ui::Widget {
 public:
  ~OvCardBase() override;

  virtual bool init(CARD_SIZE size);
  virtual BindableVO* getVO() const { return vo_; }
  // With an object the state becomes normal and the view is redrawn; without one, the slot is empty.
  virtual void setVO(BindableVO* vo);
  virtual CARD_STATUS getCardState() const { return state_; }
  virtual void setCardState(CARD_STATUS state);
  virtual void updateView() = 0;
  virtual void onCardStateChanged() {}

  CARD_SIZE getSizeClass() const { return sizeClass_; }
  void setText(const char* text);
  void setTextFontSize(int size);
  void setTextPosition(platform::Point position);
  OvText* getCaption() const { return caption_; }

 protected:
  using platform::ui::Widget::init;

 private:
  platform::Ref<BindableVO> vo_;
  CARD_STATUS state_ = static_cast<CARD_STATUS>(0);
  CARD_SIZE sizeClass_ = CARD_SIZE::kSmall;
  platform::Ref<OvText> caption_;
};

// What the card and spell thumbnails share: a layout per size class, the normal look and the look of the empty and
// locked slots, the touch the screen asked for (only on in the normal state) and a star bar.
class OvThumbnail : public OvCardBase {
 public:
  // Remembered; touches are only really on in the normal state.
  void setTouchEnabled(bool enabled) override;
  bool getWantedTouch() const { return wantedTouch_; }
  platform::ui::Widget* getLayoutRoot() const { return root_; }
  UIStarBar* getStarBar() const { return starBar_; }

 protected:
  // Reads the layout and finds the parts every thumbnail has; a part missing from the layout is left out.
  bool loadLayout(const std::string& file, bool largeStars);
  // The normal look in state 1, otherwise the state's image.
  void showStateLook(const std::string& stateImage);
  void onSizeChanged() override;
  void setImage(platform::ui::ImageView* image, const std::string& file);

  platform::ui::Widget* normalStatus_ = nullptr;
  platform::ui::ImageView* otherStatus_ = nullptr;
  platform::ui::ImageView* icon_ = nullptr;

 private:
  platform::Ref<platform::ui::Widget> root_;
  UIStarBar* starBar_ = nullptr;
  bool wantedTouch_ = true;
};

// A card thumbnail of one of the four size classes, filled from a card.
class OvCard : public OvThumbnail {
 public:
  static OvCard* create(CARD_SIZE size);
  // In the placeholder's place: anchor, position, size, name and, with a parent, z-order.
  static OvCard* create(CARD_SIZE size, platform::ui::Widget* placeholder);
  ~OvCard() override;

  using OvThumbnail::init;
  bool init(CARD_SIZE size) override;
  void updateView() override;
  void onCardStateChanged() override;
  void setAnchorPoint(platform::Point anchor) override;

  // A touch that ends on the card opens its introduction in the parent.
  void showIntroduceWhenClick(bool on, platform::ui::Widget* parent = nullptr);
  void showBattleIcon(bool on);
  void showDisableColor(bool on);
  void setAttAndHpUnknow(bool attack, bool hp);
  // On an overlay sprite centred on the card; once, or until stopped or the card leaves the stage.
  void playEffect(platform::Action* animate, bool forever);
  void stopPlayEffect();
  platform::Sprite* getEffectSprite() const { return effect_; }

 protected:
  void onExit() override;

 private:
  void onIntroduceTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void placeEffect();
  platform::ui::Widget* part(const char* name) const;

  platform::Ref<platform::Sprite> effect_;
  bool battleIconShown_ = false;
  platform::Weak<platform::ui::Widget> introduceParent_;
};

// A spell thumbnail (always of size class 1) with its owned count.
class OvSkill : public OvThumbnail {
 public:
  static OvSkill* create();
  // In the placeholder's place: anchor, position, size and, with a parent, z-order.
  static OvSkill* create(platform::ui::Widget* placeholder);

  using OvThumbnail::init;
  bool init(CARD_SIZE size) override;
  void updateView() override;
  void onCardStateChanged() override;

  // A touch that ends on the spell opens its introduction.
  void showIntroduceWhenClick(bool on);
  void showAmountTF(bool on);

  // Set by a screen that draws unowned spells as unavailable.
  bool showUnavailable = false;

 private:
  void onIntroduceTouch(platform::Object* sender, platform::ui::TouchEventType event);
};
