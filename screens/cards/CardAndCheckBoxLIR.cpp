#include "screens/cards/CardAndCheckBoxLIR.h"

#include "app/base/StaticData.h"
#include "data/ArmyFunction.h"
#include "kit/OvCard.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "platform/Text.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

CardAndCheckBoxLIRVO* CardAndCheckBoxLIRVO::create(const CardVO* card) {
  auto* vo = platform::make<CardAndCheckBoxLIRVO>();
  if (card) vo->copyProperty(card);
  return vo;
}

void CardAndCheckBoxLIRVO::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  excutePropertyChange(kSelectedProperty);
}

// CardAndCheckBoxLIR

CardAndCheckBoxLIR* CardAndCheckBoxLIR::create(bool deselectOnClick) {
  return platform::makeInitialized<CardAndCheckBoxLIR>(deselectOnClick);
}

CardAndCheckBoxLIR::~CardAndCheckBoxLIR() {
  if (CardAndCheckBoxLIRVO* vo = listenedTo_.get()) {
    vo->removePropertyChangeListener({this, &CardAndCheckBoxLIR::onSelectedChanged});
  }
}

bool CardAndCheckBoxLIR::init(bool deselectOnClick) {
  if (!OvListItemRender::init()) return false;
  deselectOnClick_ = deselectOnClick;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, layoutFile());
  if (!layout) return false;
  if (Widget* placeholder = layout->requireChild<Widget>("HeadIcon")) {
    headIcon_ = OvCard::create(CARD_SIZE::kSmall, placeholder);
    if (headIcon_) headIcon_->showIntroduceWhenClick(true);
  }
  name_ = layout->requireChild<OvText>("cardname");
  attack_ = layout->requireChild<OvText>("ATK");
  hp_ = layout->requireChild<OvText>("HP");
  checkBox_ = layout->requireChild<platform::ui::CheckBox>("CheckBox");
  // A touch on the box is a touch on the cell; the box shows the card's state, not one of its own. It stays the
  // widget touched, which a tutorial step pointing at it waits for.
  if (checkBox_) checkBox_->addTouchEventListener({this, &CardAndCheckBoxLIR::onThisClicked});
  attackIcon_ = layout->requireChild<platform::ui::ImageView>("AttackIcon");
  category_ = layout->requireChild<platform::ui::ImageView>("monster_type");
  setTouchEnabled(true);
  addTouchEventListener({this, &CardAndCheckBoxLIR::onThisClicked});
  return true;
}

Widget* CardAndCheckBoxLIR::createCloneInstance() { return create(deselectOnClick_); }

void CardAndCheckBoxLIR::copySpecialProperties(Widget* source) {
  OvListItemRender::copySpecialProperties(source);
  if (const auto* row = dynamic_cast<const CardAndCheckBoxLIR*>(source)) {
    deselectOnClick_ = row->deselectOnClick_;
    filter_ = row->filter_;
  }
}

void CardAndCheckBoxLIR::setData(platform::Object* data) {
  if (CardAndCheckBoxLIRVO* old = listenedTo_.get()) {
    old->removePropertyChangeListener({this, &CardAndCheckBoxLIR::onSelectedChanged});
  }
  OvListItemRender::setData(data);
  CardAndCheckBoxLIRVO* vo = getVO();
  listenedTo_ = vo;
  if (!vo) return;
  vo->addPropertyChangeListener({this, &CardAndCheckBoxLIR::onSelectedChanged});
  if (headIcon_) {
    headIcon_->setVO(vo);
    headIcon_->showBattleIcon(ArmyFunction::getInstance()->isCardInCurrentTeam(vo->ucid));
  }
  if (name_) name_->setText(vo->getFullName());
  if (attack_) attack_->setText(vo->getAttack());
  if (hp_) hp_->setText(vo->getMaxHp());
  if (category_) {
    category_->loadTexture(
        platform::format(DynamicConfig::getInstance()->stringFromKey("monsterTypeIcon"), vo->getCategory()));
  }
  if (attackIcon_) attackIcon_->loadTexture(vo->getAttackIconFile(false));
  if (checkBox_) checkBox_->setSelectedState(vo->getSelected());
}

void CardAndCheckBoxLIR::onThisClicked(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded && event != TouchEventType::kCanceled) return;
  // A selection may close the list's panel, and the cell with it.
  const platform::Ref<CardAndCheckBoxLIR> keepAlive{this};
  const platform::Ref<CardAndCheckBoxLIRVO> vo{getVO()};
  auto* list = dynamic_cast<OvListBase*>(getOwnerList());
  if (event == TouchEventType::kEnded && vo && list) {
    if (!vo->getSelected()) {
      if (!filter_ || filter_(vo.get())) list->setSelectedItem(vo.get());
    } else if (deselectOnClick_) {
      list->disselectItem(vo.get());
    }
  }
  // The box toggles itself when it is touched: it shows the card's state again, whatever the touch did.
  if (vo && checkBox_) checkBox_->setSelectedState(vo->getSelected());
}

void CardAndCheckBoxLIR::onSelectedChanged(const std::string& property) {
  if (property != CardAndCheckBoxLIRVO::kSelectedProperty) return;
  if (CardAndCheckBoxLIRVO* vo = getVO(); vo && checkBox_) checkBox_->setSelectedState(vo->getSelected());
}

// CardConfigLIR

bool CardConfigLIR::init(bool deselectOnClick) {
  if (!CardAndCheckBoxLIR::init(deselectOnClick)) return false;
  // A card held down on the cell or on its box is a long press, which the tutorial may wait for; it selects nothing.
  setLongTouchEnabled(true);
  if (getCheckBox()) getCheckBox()->setLongTouchEnabled(true);
  return true;
}

void CardConfigLIR::onThisClicked(platform::Object* sender, TouchEventType event) {
  if (event == TouchEventType::kLongTouch) {
    excuteListElemEvent(kLongPressEvent);
    return;
  }
  CardAndCheckBoxLIR::onThisClicked(sender, event);
}

void CardConfigLIR::setData(platform::Object* data) {
  CardAndCheckBoxLIR::setData(data);
  onSelectedChanged(CardAndCheckBoxLIRVO::kSelectedProperty);
}

void CardConfigLIR::onSelectedChanged(const std::string& property) {
  CardAndCheckBoxLIR::onSelectedChanged(property);
  if (property != CardAndCheckBoxLIRVO::kSelectedProperty) return;
  if (CardAndCheckBoxLIRVO* vo = getVO(); vo && getHeadIcon()) getHeadIcon()->showBattleIcon(vo->getSelected());
}
