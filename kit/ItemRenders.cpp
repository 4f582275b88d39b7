#include "kit/ItemRenders.h"

#include "kit/ItemView.h"
#include "kit/KitModel.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"

using platform::Object;
using platform::Size;
using platform::ui::LinearLayoutParameter;
using platform::ui::TouchEventType;
using platform::ui::Widget;

// TextItemRender

TextItemRender* TextItemRender::create(Size size) { return platform::makeInitialized<TextItemRender>(size); }

bool TextItemRender::init(Size size) {
  if (!Layout::init()) return false;
  creationSize_ = size;
  label_ = OvText::create();
  label_->setEnableSelfAdaption(size.width == 0 || size.height == 0);
  label_->setAnchorPoint({0, 0});
  label_->setTextAreaSize(size);
  addChild(label_);
  return true;
}

void TextItemRender::setData(Object* data) {
  OvListItemRender::setData(data);
  label_->setTextHorizontalAlignment(getHorizontalAlignment());
  label_->setTextVerticalAlignment(getVerticalAlignment());
  label_->setFontSize(getFontSize());
  label_->setColor(getTextColor());
  label_->setText(getText());
  const Size text = label_->getSize();
  setSize({text.width + marginX, text.height + marginY});
}

Widget* TextItemRender::createCloneInstance() { return create(creationSize_); }

void TextItemRender::copySpecialProperties(Widget* source) {
  OvListItemRender::copySpecialProperties(source);
  if (const auto* row = dynamic_cast<const TextItemRender*>(source)) {
    marginX = row->marginX;
    marginY = row->marginY;
  }
}

// CardItemRenderBase

bool CardItemRenderBase::init(CARD_SIZE size, float marginX, float marginY, Size cardSize) {
  if (!Layout::init()) return false;
  sizeClass_ = size;
  marginX_ = marginX;
  marginY_ = marginY;
  card_ = createCard();
  if (!card_) return false;
  if (cardSize.width == 0 || cardSize.height == 0) cardSize = GameConfig::getInstance()->getCardSize(size);
  card_->setAnchorPoint({0, 0});
  card_->setSize(cardSize);
  card_->setPosition({marginX, marginY});
  card_->setTouchEnabled(false);
  card_->addTouchEventListener({this, &CardItemRenderBase::onCardTouch});
  addChild(card_);
  setSize({cardSize.width + 2 * marginX, cardSize.height + 2 * marginY});
  return true;
}

void CardItemRenderBase::setCardTouchEnabled(bool enabled, const RowDataHandler& click,
                                             const RowDataHandler& longTouch) {
  cardTouchEnabled_ = enabled;
  clickHandler_ = click;
  longTouchHandler_ = longTouch;
  card_->setTouchEnabled(enabled);
  card_->setLongTouchEnabled(static_cast<bool>(longTouch));
}

void CardItemRenderBase::onCardTouch(Object* /*sender*/, TouchEventType event) {
  const platform::Ref<CardItemRenderBase> keep(this);
  if (event == TouchEventType::kEnded) {
    const RowDataHandler handler = clickHandler_;
    handler(getData());
  } else if (event == TouchEventType::kLongTouch) {
    const RowDataHandler handler = longTouchHandler_;
    handler(getData());
  }
}

void CardItemRenderBase::setData(Object* data) {
  OvListItemRender::setData(data);
  card_->setVO(dynamic_cast<BindableVO*>(data));
}

void CardItemRenderBase::onSizeChanged() {
  OvListItemRender::onSizeChanged();
  if (!card_) return;
  const Size size = getSize();
  card_->setSize({size.width - 2 * marginX_, size.height - 2 * marginY_});
}

void CardItemRenderBase::copySpecialProperties(Widget* source) {
  OvListItemRender::copySpecialProperties(source);
  if (const auto* row = dynamic_cast<const CardItemRenderBase*>(source)) {
    setCardTouchEnabled(row->cardTouchEnabled_, row->clickHandler_, row->longTouchHandler_);
    setSize(row->getSize());
  }
}

// CardItemRender

CardItemRender* CardItemRender::create(CARD_SIZE size, float marginX, float marginY, Size cardSize) {
  return platform::makeInitialized<CardItemRender>(size, marginX, marginY, cardSize);
}

OvCardBase* CardItemRender::createCard() { return OvCard::create(sizeClass_); }

void CardItemRender::showIntroduceWhenClick(bool on) {
  if (on) {
    setCardTouchEnabled(true, {this, &CardItemRender::openIntroduce});
  } else {
    setCardTouchEnabled(false, {});
  }
}

void CardItemRender::openIntroduce(Object* data) {
  if (!dynamic_cast<ICardInfo*>(data)) return;
  if (ICardIntroducer* introducer = ICardIntroducer::get()) introducer->showCardIntroduce(data, true, nullptr);
}

// SkillItemRender

SkillItemRender* SkillItemRender::create(float marginX, float marginY, Size cardSize) {
  return platform::makeInitialized<SkillItemRender>(CARD_SIZE::kSmall, marginX, marginY, cardSize);
}

OvCardBase* SkillItemRender::createCard() { return OvSkill::create(); }

// IconAndTextItemRender

IconAndTextItemRender* IconAndTextItemRender::create(float height) {
  return platform::makeInitialized<IconAndTextItemRender>(height);
}

bool IconAndTextItemRender::init(float height) {
  if (!Layout::init()) return false;
  ignoreContentAdaptWithSize(false);
  setSize({0, height});
  icon_ = createIcon();
  text_ = createText();
  if (!icon_ || !text_) return false;
  for (Widget* part : {static_cast<Widget*>(icon_.get()), static_cast<Widget*>(text_.get())}) {
    LinearLayoutParameter* parameter = part->getLayoutParameter();
    if (!parameter) {
      parameter = LinearLayoutParameter::create();
      part->setLayoutParameter(parameter);
    }
    parameter->setGravity(LinearLayoutParameter::Gravity::kCenterVertical);
    addChild(part);
  }
  setLayoutType(Type::kHorizontal);
  return true;
}

platform::ui::ImageView* IconAndTextItemRender::createIcon() { return platform::ui::ImageView::create(); }

OvText* IconAndTextItemRender::createText() { return OvText::create(); }

// ItemAndCountItemRender

ItemAndCountItemRender* ItemAndCountItemRender::create(float height) {
  return platform::makeInitialized<ItemAndCountItemRender>(height);
}

bool ItemAndCountItemRender::init(float height) {
  if (!IconAndTextItemRender::init(height)) return false;
  setLayoutType(Type::kAbsolute);
  icon_->setAnchorPoint({0, 0.5f});
  icon_->setPosition({0, height / 2});
  text_->setAnchorPoint({0, 0.5f});
  text_->setPosition({55, height / 2});
  text_->setFontSize(fontSize);
  text_->setColor(textColor);
  return true;
}

platform::ui::ImageView* ItemAndCountItemRender::createIcon() { return ItemIcon::create(); }

OvText* ItemAndCountItemRender::createText() {
  OvText* text = OvText::create();
  auto* parameter = LinearLayoutParameter::create();
  parameter->setMargin({textGap, 0, 0, 0});
  text->setLayoutParameter(parameter);
  return text;
}

void ItemAndCountItemRender::setData(Object* data) {
  IconAndTextItemRender::setData(data);
  if (const auto* item = dynamic_cast<const IItemInfo*>(data)) updateView(item->getObjectType(), item->getCount());
}

void ItemAndCountItemRender::updateView(int objectType, int count) {
  if (auto* icon = dynamic_cast<ItemIcon*>(icon_.get())) icon->setItemType(objectType);
  text_->setText(count);
  const float right = text_->getPosition().x + (1 - text_->getAnchorPoint().x) * text_->getSize().width;
  setSize({right + extraWidth, getSize().height});
}

// ItemItemRender

ItemItemRender* ItemItemRender::create(float marginX, float marginY) {
  return platform::makeInitialized<ItemItemRender>(marginX, marginY);
}

bool ItemItemRender::init(float marginX, float marginY) {
  if (!Layout::init()) return false;
  marginX_ = marginX;
  marginY_ = marginY;
  itemView_ = ItemView::create();
  if (!itemView_) return false;
  itemView_->setPosition({marginX, marginY});
  addChild(itemView_);
  const Size size = itemView_->getSize();
  setSize({size.width + 2 * marginX, size.height + 2 * marginY});
  return true;
}

void ItemItemRender::setData(Object* data) {
  OvListItemRender::setData(data);
  itemView_->setVO(data);
}

void ItemItemRender::setItemClickHandler(const RowDataHandler& handler) {
  itemClickHandler_ = handler;
  itemView_->setClickHandler(handler);
}

void ItemItemRender::copySpecialProperties(Widget* source) {
  OvListItemRender::copySpecialProperties(source);
  if (const auto* row = dynamic_cast<const ItemItemRender*>(source); row && row->itemClickHandler_) {
    setItemClickHandler(row->itemClickHandler_);
  }
}
