#include "kit/ItemView.h"

#include "app/base/StaticData.h"
#include "kit/GameActionFactory.h"
#include "kit/KitModel.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "kit/Placeholder.h"
#include "platform/Log.h"
#include "platform/Text.h"

using platform::Object;
using platform::Point;
using platform::Size;
using platform::ui::ImageView;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

std::string configText(const char* key) { return DynamicConfig::getInstance()->stringFromKey(key); }

// The picture of an item kind, as a file name in the item folder.
std::string pictureFile(const IItemInfo& item) {
  const int type = item.getObjectType();
  switch (type) {
    case 3: return platform::format("3_%d.jpg", item.getIpic());
    case 11: return "11.png";
    case 12: return "12.jpg";
    case 15: return "monster1.jpg";
    case 16: return "monster2.jpg";
    default: return std::to_string(type) + ".jpg";
  }
}

}  // namespace

// CardSkillView

CardSkillView* CardSkillView::create(Widget* placeholder) {
  if (!platform::require(placeholder != nullptr, "CardSkillView::create source can`t be NULL")) return nullptr;
  return platform::initializeNew(new CardSkillView(),
                                 [placeholder](CardSkillView& view) { return view.initWithPlaceholder(placeholder); });
}

bool CardSkillView::initWithPlaceholder(Widget* placeholder) {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(false);
  setAnchorPoint(placeholder->getAnchorPoint());
  const Size size = placeholder->getSize();
  setSize(size);
  // The parts are placed from the view's lower-left corner, so they cover it whatever its anchor.
  icon_ = ImageView::create();
  icon_->ignoreContentAdaptWithSize(false);
  icon_->setAnchorPoint({0, 0});
  icon_->setSize(size);
  addChild(icon_);
  overlay_ = platform::ui::Layout::create();
  overlay_->setSize(size);
  overlay_->setBackGroundColorType(platform::ui::Layout::BackGroundColorType::kSolid);
  overlay_->setBackGroundColor({0, 0, 0});
  overlay_->setBackGroundColorOpacity(platform::Node::kOpaque / 2);
  overlay_->setVisible(false);
  addChild(overlay_, 1);
  conditionText_ = OvText::create();
  conditionText_->ignoreContentAdaptWithSize(false);
  conditionText_->setAnchorPoint({0, 0});
  conditionText_->setSize(size);
  conditionText_->setTextAreaSize(size);
  conditionText_->setTextHorizontalAlignment(platform::TextHAlignment::kCenter);
  conditionText_->setTextVerticalAlignment(platform::TextVAlignment::kCenter);
  conditionText_->setFontSize(22);
  conditionText_->setColor({255, 255, 255});
  overlay_->addChild(conditionText_, 2);
  lock_ = ImageView::create(configText("cardSkillIconLock"));
  lock_->setPosition({25, -13});
  lock_->setVisible(false);
  addChild(lock_, 3);
  effect_ = platform::Sprite::create();
  effect_->setVisible(false);
  addChild(effect_, 5);
  clickHandler_ = {this, &CardSkillView::defaultClickHandler};
  addTouchEventListener({this, &CardSkillView::onTouch});
  setTouchEnabled(true);
  setZOrder(placeholder->getZOrder());
  setPosition(placeholder->getPosition());
  kit_placeholder::takePlaceInParent(placeholder, this);
  return true;
}

void CardSkillView::setVO(Object* skill) {
  vo_ = skill;
  if (const auto* info = dynamic_cast<const ISkillInfo*>(skill)) {
    icon_->loadTexture(platform::format(configText("cardSkillIconResources"), info->getSid()));
    setSkillState(SKILL_STATUS::kShown);
  } else {
    setSkillState(SKILL_STATUS::kNone);
  }
  setOpenCondition("");
}

void CardSkillView::setSkillState(SKILL_STATUS state) {
  state_ = state;
  icon_->setVisible(state != SKILL_STATUS::kNone);
  if (state == SKILL_STATUS::kLocked) setOpenCondition("Lock");
  setTouchEnabled(icon_->isVisible());
}

void CardSkillView::setOpenCondition(const std::string& text) {
  const bool shown = !text.empty();
  overlay_->setVisible(shown);
  lock_->setVisible(shown);
  conditionText_->setText(text);
}

void CardSkillView::playEffect(const std::string& animation, const platform::Callback<void()>& callback) {
  // On the centre of the view: halving the distance from the anchor to the top-right corner would put it there only
  // for an anchor at the lower-left corner.
  const Size size = getSize();
  effect_->setPosition({size.width / 2, size.height / 2});
  effect_->stopAllActions();
  platform::Action* once = GameActionFactory::getInstance()->playAnimateForOnce(effect_, animation);
  effect_->runAction(platform::action::sequence({once, callback ? platform::action::call(callback) : nullptr}));
}

void CardSkillView::onTouch(Object* /*sender*/, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  const platform::Ref<CardSkillView> keep(this);
  const ClickHandler handler = clickHandler_;
  handler(this);
}

void CardSkillView::defaultClickHandler(CardSkillView* view) {
  if (ICardIntroducer* introducer = ICardIntroducer::get()) introducer->showCardSkillIntroduce(view->getVO(), nullptr);
}

// ItemIcon

ItemIcon* ItemIcon::create() { return platform::makeInitialized<ItemIcon>(); }

ItemIcon* ItemIcon::create(Widget* placeholder) {
  if (!platform::require(placeholder != nullptr, "ItemIcon::create source can`t be NULL!")) return nullptr;
  ItemIcon* icon = create();
  icon->setAnchorPoint(placeholder->getAnchorPoint());
  icon->setPosition(placeholder->getPosition());
  icon->setZOrder(placeholder->getZOrder());
  kit_placeholder::takePlaceInParent(placeholder, icon);
  return icon;
}

void ItemIcon::setItemType(int objectType) {
  loadTexture(platform::format(configText(useLargeIcon ? "largeItemIconResource" : "itemIconResource"), objectType));
}

// ItemView

ItemView* ItemView::create() { return platform::makeInitialized<ItemView>(); }

ItemView* ItemView::create(Widget* placeholder) {
  if (!platform::require(placeholder != nullptr, "ItemView::create source can`t be NULL")) return nullptr;
  ItemView* view = create();
  if (!view) return nullptr;
  view->setPosition(placeholder->getPosition());
  view->setCustomSize(placeholder->getSize());
  view->setZOrder(placeholder->getZOrder());
  kit_placeholder::takePlaceInParent(placeholder, view);
  return view;
}

bool ItemView::init() {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(false);
  setAnchorPoint({0, 0});
  picture_ = ImageView::create();
  picture_->ignoreContentAdaptWithSize(false);
  picture_->setAnchorPoint({0, 0});
  addChild(picture_, 0);
  border_ = ImageView::create(configText("itemBorderFile"));
  border_->ignoreContentAdaptWithSize(false);
  border_->setAnchorPoint({0, 0});
  addChild(border_, 3);
  amountBox_ = ImageView::create(configText("itemAmountTxtBG"));
  amountBox_->setAnchorPoint({1, 0});
  addChild(amountBox_, 2);
  amountText_ = OvText::create();
  amountText_->setTag(1);
  amountText_->ignoreContentAdaptWithSize(false);
  amountText_->setAnchorPoint({1, 0});
  amountText_->setTextHorizontalAlignment(platform::TextHAlignment::kRight);
  amountText_->setTextVerticalAlignment(platform::TextVAlignment::kBottom);
  const Size box = amountBox_->getSize();
  const auto offset = static_cast<float>(amountTextOffset);
  const Size textArea{box.width - offset, box.height};
  amountText_->setTextAreaSize(textArea);
  amountText_->setSize(textArea);
  amountText_->setFontSize(18);
  amountText_->setColor({255, 224, 152});
  // The box's right edge is its anchor; the text keeps the offset from it.
  amountText_->setPosition({box.width - offset, 0});
  amountBox_->addChild(amountText_);
  clickHandler_ = {this, &ItemView::defaultClickHandler};
  setCustomSize({kBaseSize, kBaseSize});
  addTouchEventListener({this, &ItemView::onTouch});
  setTouchEnabled(true);
  updateAmount();
  return true;
}

void ItemView::setCustomSize(Size size) {
  customSize_ = size;
  setSize(size);
  picture_->setSize(size);
  border_->setSize(size);
  if (card_) card_->setSize(size);
  if (skill_) skill_->setSize(size);
  amountBox_->setScale(size.width / kBaseSize, size.height / kBaseSize);
  const auto offset = static_cast<float>(amountTextOffset);
  amountBox_->setPosition({size.width - offset, offset});
}

void ItemView::setVO(Object* item) {
  vo_ = item;
  for (OvCardBase* thumbnail : {static_cast<OvCardBase*>(card_.get()), static_cast<OvCardBase*>(skill_.get())}) {
    if (!thumbnail) continue;
    thumbnail->setVisible(false);
    thumbnail->setVO(nullptr);
  }
  bool hasPicture = false;
  if (const auto* info = dynamic_cast<const IItemInfo*>(item)) {
    const int type = info->getObjectType();
    if (type == 1) {
      if (!card_) {
        card_ = OvCard::create(CARD_SIZE::kSmall);
        if (card_) {
          card_->setAnchorPoint({0, 0});
          card_->setTouchEnabled(false);
          card_->setSize(customSize_);
          addChild(card_, 1);
        }
      }
      if (card_) {
        card_->setVisible(true);
        card_->setVO(dynamic_cast<BindableVO*>(info->getCardInfo()));
      }
    } else if (type == 4) {
      if (!skill_) {
        skill_ = OvSkill::create();
        if (skill_) {
          skill_->setAnchorPoint({0, 0});
          skill_->setTouchEnabled(false);
          skill_->setSize(customSize_);
          addChild(skill_, 1);
        }
      }
      if (skill_) {
        skill_->setVisible(true);
        skill_->setVO(dynamic_cast<BindableVO*>(info->getMagicInfo()));
      }
    } else {
      picture_->loadTexture(platform::format(configText("itemResources"), kBaseSize, kBaseSize, pictureFile(*info)));
      hasPicture = true;
    }
  }
  picture_->setVisible(hasPicture);
  border_->setVisible(hasPicture);
  updateAmount();
}

void ItemView::setAmountTFShow(bool show) {
  amountShown_ = show;
  updateAmount();
}

void ItemView::updateAmount() {
  const auto* info = dynamic_cast<const IItemInfo*>(vo_.get());
  const bool shown = info && info->getCount() > 1 && amountShown_;
  amountBox_->setVisible(shown);
  if (shown) amountText_->setText(info->getCount());
}

void ItemView::forceClick() {
  const platform::Ref<ItemView> keep(this);
  const ClickHandler handler = clickHandler_;
  handler(vo_);
}

void ItemView::onTouch(Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) forceClick();
}

void ItemView::defaultClickHandler(Object* item) {
  const auto* info = dynamic_cast<const IItemInfo*>(item);
  ICardIntroducer* introducer = ICardIntroducer::get();
  if (!info || !introducer) return;
  switch (info->getObjectType()) {
    case 1: introducer->showCardIntroduce(info->getCardInfo(), true, nullptr); break;
    case 3:
    case 12: introducer->showItemsIntroduce(item, nullptr); break;
    case 4: introducer->showMagicIntroduce(info->getMagicInfo(), nullptr); break;
    default: break;
  }
}

void ItemView::copySpecialProperties(Widget* source) {
  Widget::copySpecialProperties(source);
  if (const auto* view = dynamic_cast<const ItemView*>(source)) {
    // A clone of a view with its own default handler keeps its own default, not the source's.
    if (view->clickHandler_.getTarget() != view) clickHandler_ = view->clickHandler_;
    amountShown_ = view->amountShown_;
    setCustomSize(view->customSize_);
  }
}
