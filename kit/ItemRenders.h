#pragma once

#include <string>

#include "app/base/GameConfig.h"
#include "kit/OvListProtocol.h"
#include "platform/Callback.h"
#include "platform/Label.h"
#include "platform/ui/ImageView.h"

class ItemIcon;
class ItemView;
class OvCardBase;
class OvText;

using RowDataHandler = platform::Callback<void(platform::Object*)>;

// A row showing one text, filled by the getters a subclass overrides.
class TextItemRender : public OvListItemRender {
 public:
  // A zero width or height lets the text size itself that way.
  static TextItemRender* create(platform::Size size);

  virtual bool init(platform::Size size);
  void setData(platform::Object* data) override;
  virtual platform::TextHAlignment getHorizontalAlignment() const { return platform::TextHAlignment::kCenter; }
  virtual platform::TextVAlignment getVerticalAlignment() const { return platform::TextVAlignment::kTop; }
  virtual float getFontSize() const { return 20; }
  virtual platform::Color getTextColor() const { return {255, 255, 255}; }
  virtual std::string getText() const { return ""; }

  OvText* getLabel() const { return label_; }
  float marginX = 0;
  float marginY = 0;

 protected:
  using OvListItemRender::createCloneInstance;
  using OvListItemRender::init;
  platform::ui::Widget* createCloneInstance() override;
  void copySpecialProperties(platform::ui::Widget* source) override;

 private:
  platform::Ref<OvText> label_;
  platform::Size creationSize_;
};

// A row holding one card or spell thumbnail with margins around it.
class CardItemRenderBase : public OvListItemRender {
 public:
  virtual bool init(CARD_SIZE size, float marginX, float marginY, platform::Size cardSize);
  virtual OvCardBase* createCard() = 0;
  virtual void onCardTouch(platform::Object* sender, platform::ui::TouchEventType event);

  // Touches on the card call the click handler with the row's data, and long touches the long-touch handler, which
  // is only raised when one is given.
  void setCardTouchEnabled(bool enabled, const RowDataHandler& click, const RowDataHandler& longTouch = {});
  void setData(platform::Object* data) override;
  OvCardBase* getCard() const { return card_; }

 protected:
  using OvListItemRender::init;
  void copySpecialProperties(platform::ui::Widget* source) override;
  void onSizeChanged() override;

  CARD_SIZE sizeClass_ = CARD_SIZE::kSmall;
  float marginX_ = 0;
  float marginY_ = 0;

 private:
  platform::Ref<OvCardBase> card_;
  bool cardTouchEnabled_ = false;
  RowDataHandler clickHandler_;
  RowDataHandler longTouchHandler_;
};

class CardItemRender : public CardItemRenderBase {
 public:
  // A zero size takes the size class's.
  static CardItemRender* create(CARD_SIZE size, float marginX, float marginY, platform::Size cardSize = {});
  OvCardBase* createCard() override;
  // A tap opens the card's introduction.
  void showIntroduceWhenClick(bool on);

 protected:
  using CardItemRenderBase::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(sizeClass_, marginX_, marginY_); }

 private:
  void openIntroduce(platform::Object* data);
};

class SkillItemRender : public CardItemRenderBase {
 public:
  static SkillItemRender* create(float marginX, float marginY, platform::Size cardSize = {});
  OvCardBase* createCard() override;

 protected:
  using CardItemRenderBase::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(marginX_, marginY_); }
};

// An icon followed by a text, side by side.
class IconAndTextItemRender : public OvListItemRender {
 public:
  static IconAndTextItemRender* create(float height);
  virtual bool init(float height);
  virtual platform::ui::ImageView* createIcon();
  virtual OvText* createText();

  platform::ui::ImageView* getIcon() const { return icon_; }
  OvText* getTextWidget() const { return text_; }
  float extraWidth = 0;

 protected:
  using OvListItemRender::createCloneInstance;
  using OvListItemRender::init;
  platform::ui::Widget* createCloneInstance() override { return create(getSize().height); }

  platform::Ref<platform::ui::ImageView> icon_;
  platform::Ref<OvText> text_;
};

// The icon of an item kind and its count.
class ItemAndCountItemRender : public IconAndTextItemRender {
 public:
  static ItemAndCountItemRender* create(float height);
  using IconAndTextItemRender::init;
  bool init(float height) override;
  platform::ui::ImageView* createIcon() override;
  OvText* createText() override;
  // The data is an IItemInfo.
  void setData(platform::Object* data) override;
  virtual void updateView(int objectType, int count);

  float textGap = 10;
  float fontSize = 20;
  platform::Color textColor{255, 255, 255};

 protected:
  using IconAndTextItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(getSize().height); }
};

// A row holding one ItemView with margins around it.
class ItemItemRender : public OvListItemRender {
 public:
  static ItemItemRender* create(float marginX, float marginY);
  virtual bool init(float marginX, float marginY);
  void setData(platform::Object* data) override;
  void setItemClickHandler(const RowDataHandler& handler);
  ItemView* getItemView() const { return itemView_; }

 protected:
  using OvListItemRender::createCloneInstance;
  using OvListItemRender::init;
  platform::ui::Widget* createCloneInstance() override { return create(marginX_, marginY_); }
  void copySpecialProperties(platform::ui::Widget* source) override;

 private:
  platform::Ref<ItemView> itemView_;
  float marginX_ = 0;
  float marginY_ = 0;
  RowDataHandler itemClickHandler_;
};
