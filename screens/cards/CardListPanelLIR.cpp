/*
 * Fills the rows of the card list and of the selling list. Each row looks up its widgets once in
 * init and writes a card's figures into them whenever setData is called, so init has to succeed
 * first. A tap on the power-up button leaves the row as a list event, and opening the hub is left
 * to whoever handles it.
 */
#include "screens/cards/CardListPanelLIR.h"

#include "app/base/StaticData.h"
#include "data/ArmyFunction.h"
#include "data/CardVO.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

bool CardListPanelLIR::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without a layout the row fails to initialise; a single missing child only leaves its pointer
  // null, which is why setData tests each one.
  if (!layout) return false;
  setSize(layout->getSize());
  if (Widget* placeholder = layout->requireChild<Widget>("Card")) {
    thumbnail_ = OvCard::create(CARD_SIZE::kSmall, placeholder);
    if (thumbnail_) thumbnail_->showIntroduceWhenClick(true);
  }
  name_ = layout->requireChild<OvText>("nameText");
  attack_ = layout->requireChild<OvText>("attackText");
  hp_ = layout->requireChild<OvText>("hpText");
  score_ = layout->requireChild<OvText>("ScoreText");
  remind_ = layout->requireChild<Widget>("Remind");
  attackIcon_ = layout->requireChild<platform::ui::ImageView>("AttackIcon");
  category_ = layout->requireChild<platform::ui::ImageView>("monster_type");
  powerUp_ = layout->requireChild<OvButton>("powerUpButton");
  if (powerUp_) powerUp_->addTouchEventListener({this, &CardListPanelLIR::onPowerUpButton});
  return true;
}

// Gives null when the row has no data or the data is not a card.
CardVO* CardListPanelLIR::getCard() const { return dynamic_cast<CardVO*>(getData()); }

void CardListPanelLIR::setData(platform::Object* data) {
  // The base call comes first because getCard reads the card back through getData.
  OvListItemRender::setData(data);
  CardVO* card = getCard();
  // Without a card the widgets keep what they showed before.
  if (!card) return;
  if (thumbnail_) {
    thumbnail_->setVO(card);
    thumbnail_->showBattleIcon(ArmyFunction::getInstance()->isCardInCurrentTeam(card->ucid));
  }
  if (name_) name_->setText(card->getFullName());
  if (attack_) attack_->setText(card->getAttack());
  if (hp_) hp_->setText(card->getMaxHp());
  if (attackIcon_) attackIcon_->loadTexture(CardVO::getCardAtkIconFile(card->atkProperty, card->rangeType(), false));
  if (score_) score_->setText(card->getScore());
  if (category_) {
    category_->loadTexture(
        platform::format(DynamicConfig::getInstance()->stringFromKey("monsterTypeIcon"), card->getCategory()));
  }
  // Worked out only here, and it may walk all owned cards; when the collection changes, setData
  // must run again to bring the mark up to date.
  if (remind_) remind_->setVisible(showRemind());
}

bool CardListPanelLIR::showRemind() const {
  const CardVO* card = getCard();
  return card && card_powerup::anyRedPoint(card);
}

void CardListPanelLIR::onPowerUpButton(platform::Object* /*sender*/, TouchEventType event) {
  // Reacts to the end of the touch only, so one tap raises one event.
  if (event == TouchEventType::kEnded) excuteListElemEvent(kPowerUpEvent);
}

// CardSellLIR

bool CardSellLIR::init(bool deselectOnClick) {
  if (!CardAndCheckBoxLIR::init(deselectOnClick)) return false;
  price_ = getChild<OvText>("price");
  // A missing price text is logged but does not fail the row, which then works without a price.
  if (!price_) platform::logError("CardSellLIR has no price text");
  return true;
}

void CardSellLIR::setData(platform::Object* data) {
  CardAndCheckBoxLIR::setData(data);
  if (auto* card = dynamic_cast<CardVO*>(data); card && price_) price_->setText(card->priceGold);
}
