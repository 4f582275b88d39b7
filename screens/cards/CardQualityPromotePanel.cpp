/*
 * Shows what a card gains by rising one quality, picks the owned card to consume, sends the
 * request and applies the answer. refresh settles the preview, the cost and the material first,
 * because refreshGoldTF then sets the button from the last two. A successful answer changes the
 * card, removes the material and starts the effect; cardPromoteFinish ends it and calls the finish
 * handler. Gold updates are observed while the panel is entered, except during the effect.
 */
#include "screens/cards/CardQualityPromotePanel.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/base/GameUtils.h"
#include "data/CardFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "net/PowerUpNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

// Clamped at both ends: with six colours, quality 7 takes index 5. refresh relies on this when it
// asks for the colour of quality + 1. The list must hold at least one colour.
platform::Color qualityColour(int quality) {
  const int last = static_cast<int>(CardVO::cardQualityColor.size()) - 1;
  return CardVO::cardQualityColor[static_cast<std::size_t>(std::clamp(quality, 0, last))];
}

void showQuality(OvText* text, int quality) {
  if (!text) return;
  text->setText(CardVO::getCardQualityName(quality));
  text->setColor(qualityColour(quality));
}

}  // namespace

CardQualityPromotePanel::~CardQualityPromotePanel() = default;

bool CardQualityPromotePanel::canShow() { return isFunctionOpen(GameFuction::kCardPinZhi); }

void CardQualityPromotePanel::initPanel() {
  CardPowerUpSubPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("MeterialIcon")) {
    materialView_ = OvCard::create(CARD_SIZE::kLarge, placeholder);
    if (materialView_) materialView_->showIntroduceWhenClick(true);
  }
  if (Widget* placeholder = layout->requireChild<Widget>("NewCard")) {
    preview_ = OvCard::create(CARD_SIZE::kLarge, placeholder);
  }
  oldQuality_ = layout->requireChild<OvText>("OrigiQuality");
  newQuality_ = layout->requireChild<OvText>("NewQuality");
  oldAttack_ = layout->requireChild<OvText>("OrigiATK");
  newAttack_ = layout->requireChild<OvText>("NewATK");
  oldHp_ = layout->requireChild<OvText>("OrigiHP");
  newHp_ = layout->requireChild<OvText>("NewHP");
  goldCost_ = layout->requireChild<OvText>("GoldCost");
  materialName_ = layout->requireChild<OvText>("MeteriaTF");
  effect_ = layout->requireChild<Widget>("CardQualityAnimate");
  if (effect_) effect_->setVisible(false);
  promoteButton_ = layout->requireChild<OvButton>("PZButton");
  if (promoteButton_) promoteButton_->addTouchEventListener({this, &CardQualityPromotePanel::onQualityPromoteBtnClick});
}

void CardQualityPromotePanel::onEnter() {
  CardPowerUpSubPanel::onEnter();
  observeGold(true);
}

void CardQualityPromotePanel::onExit() {
  observeGold(false);
  CardPowerUpSubPanel::onExit();
}

void CardQualityPromotePanel::observeGold(bool on) {
  auto* center = platform::NotificationCenter::getInstance();
  // Removing first keeps a single registration however often this is called with true, as from
  // onEnter and later from cardPromoteFinish.
  center->removeObserver(this, kUpdateViewNotification);
  if (on) center->addObserver({this, &CardQualityPromotePanel::refreshGoldTF}, kUpdateViewNotification);
}

void CardQualityPromotePanel::setCard(CardVO* card) {
  // The card is kept here and not in the base's thumbnail, which this tab does not set, so
  // getCardInfo gives null for this panel.
  card_ = card;
  refresh(false);
}

void CardQualityPromotePanel::refresh(bool /*animated*/) {
  CardVO* card = card_;
  if (!card) return;
  const int quality = card->getQuality();
  const std::string materialTemplate = card_powerup::qualityMaterialTemplate(card);

  // Works on a clone so the owned card keeps its figures. A card at quality 2, upgrade 5 is
  // previewed at quality 3, upgrade 0, and the new attack and HP are read from the clone.
  const platform::Ref<CardVO> preview{card->clone()};
  preview->setQuality(quality + 1);
  preview->setUpGrade(0);
  if (preview_) preview_->setVO(preview.get());
  showQuality(oldQuality_, quality);
  showQuality(newQuality_, quality + 1);
  if (oldAttack_) oldAttack_->setText(card->getAttack());
  if (oldHp_) oldHp_->setText(card->getMaxHp());
  if (newAttack_) newAttack_->setText(preview->getAttack());
  if (newHp_) newHp_->setText(preview->getMaxHp());

  // Quality 1 reads entry 0 of the list; an index outside the list gives a cost of 0.
  cost_ = card_powerup::configIntAt("cardQualityPromoteGoldCost", quality - 1);
  if (goldCost_) goldCost_->setText(cost_);

  // The material of the lowest upgrade, the first met on a tie.
  material_ = nullptr;
  for (CardVO* owned : card_powerup::ownedCards()) {
    if (owned == card || owned->cid != materialTemplate || owned->getQuality() != quality) continue;
    // Only a strictly lower upgrade replaces the choice: of the upgrades 3, 1, 1 the second card
    // is kept.
    if (!material_ || owned->getUpGrade() < material_->getUpGrade()) material_ = owned;
  }
  if (material_) {
    if (materialView_) {
      materialView_->setVO(material_);
      materialView_->showDisableColor(false);
    }
    if (materialName_) {
      materialName_->setText(material_->getFullName());
      materialName_->showDisabledColor(false);
    }
  } else {
    // Without a material, a greyed card made from the template shows what is needed. material_
    // stays null, which keeps the button disabled and the click handler idle.
    const platform::Ref<CardVO> shown{CardVO::create(materialTemplate)};
    if (shown) shown->setQuality(quality);
    if (materialView_) {
      materialView_->setVO(shown.get());
      materialView_->showDisableColor(true);
    }
    if (materialName_) {
      materialName_->setText(shown ? shown->getFullName() : "");
      materialName_->showDisabledColor(true);
    }
  }
  refreshGoldTF();
}

void CardQualityPromotePanel::refreshGoldTF(platform::Object* code) {
  const auto* value = dynamic_cast<platform::Integer*>(code);
  // A direct call passes no code and goes on; a notification must carry the gold code, or it is
  // ignored.
  if (code && (!value || value->getValue() != kViewUpdateGold)) return;
  const bool enough = player()->getGold() >= cost_;
  card_powerup::showShort(goldCost_, !enough);
  if (!promoteButton_) return;
  if (material_ && enough) {
    promoteButton_->active();
  } else {
    promoteButton_->disable();
  }
}

void CardQualityPromotePanel::onQualityPromoteBtnClick(platform::Object* /*sender*/, TouchEventType event) {
  if (event != TouchEventType::kEnded || !card_ || !material_) return;
  PowerUpNetWork::getInstance()->cardQualityPromote(card_->ucid, material_->ucid,
                                                    {this, &CardQualityPromotePanel::HTTP_RECEIVE_QualityPromote});
}

void CardQualityPromotePanel::HTTP_RECEIVE_QualityPromote(const rapidjson::Value& answer, const std::string&) {
  const int status = card_powerup::statusOf(answer);
  if (status == 0 && card_) {
    const rapidjson::Value& uc = GameUtils::SafeGetValue(answer, "uc");
    card_->setUpGrade(0);
    // A quality or gold the answer leaves out is kept, not read as 0.
    if (const auto quality = GameUtils::SafeFindInt(uc, "pinzhi")) card_->setQuality(*quality);
    // Stopped before setGold so that a gold update cannot redraw the cost and the button during
    // the effect; cardPromoteFinish starts it again.
    observeGold(false);
    if (const auto gold = GameUtils::SafeFindInt(answer, "gold")) player()->setGold(*gold);
    if (material_) {
      // The id is copied before the panel drops its reference, because DeleteCard still needs it
      // afterwards.
      const std::string eaten = material_->ucid;
      material_ = nullptr;
      CardFunction::getInstance()->DeleteCard(eaten);
    }
    playEffect();
    PanelWatcher::getInstance()->markDataChanged("CardUp");
    postViewUpdate(kViewUpdateCardPowerUp4);
  }
  card_screens::errorWarning(kRequestCode, status);
}

void CardQualityPromotePanel::playEffect() {
  card_powerup::setScreenTouch(false);
  if (effect_) effect_->setVisible(true);
  // A null effect_ needs no test here: the helper then runs the callback on the panel's next
  // frame, so touch still comes back on.
  card_powerup::playAnimationThen(effect_, "cardPowerUpAnimateFile2", this,
                                  {this, &CardQualityPromotePanel::cardPromoteFinish});
}

void CardQualityPromotePanel::cardPromoteFinish() {
  if (effect_) effect_->setVisible(false);
  card_powerup::setScreenTouch(true);
  // The panel may have left the screen during the effect. Registering then would leave an observer
  // after onExit has run; onEnter registers it on return.
  if (isRunning()) observeGold(true);
  if (finishHandler_) finishHandler_();
}
