/*
 * Feeds one owned card to another to raise its upgrade level. setCard builds the list of possible
 * materials, refresh draws the card with no material chosen, and setMeterial previews the gain and
 * price of a choice made by hand or by the auto-select box. The upgrade request's answer updates
 * the card, the gold and the list, then starts a chain of animations that ends in
 * onPowerupFinishAnimate. material_, cost_ and lastGrow_ carry the current choice between these
 * steps, and the button is enabled only through resetBtnState.
 */
#include "screens/cards/CardUpgradePanel.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <vector>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/ArmyFunction.h"
#include "data/CardFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/ViewUpdate.h"
#include "data/tables/DataManager.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "kit/UILoadingBarProxy.h"
#include "net/PowerUpNetWork.h"
#include "platform/Action.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardAndCheckBoxLIR.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/cards/UpgradeMeterialChoosePanel.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// Marks the guide's pause as one made for this effect: guideProcess pauses with it, and
// onPowerupFinishAnimate resumes only a pause that carries the same text.
constexpr char kEffectWaitData[] = "waitingForEffectPlayOver";

// Maps a record's baoji to one of four pictures, with the upper bounds included: 4 gives 1, 5 and
// 9 give 2, 10 and 20 give 3, and 21 or more gives 4.
int criticalImageIndex(int baoji) {
  if (baoji <= 4) return 1;
  if (baoji <= 9) return 2;
  if (baoji <= 20) return 3;
  return 4;
}

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

}  // namespace

CardUpgradePanel::~CardUpgradePanel() = default;

bool CardUpgradePanel::init() {
  if (!CardPowerUpSubPanel::init()) return false;
  setComponentName("CardUpgradePanel");
  return true;
}

bool CardUpgradePanel::canShow() { return isFunctionOpen(GameFuction::kCardQianghua); }

void CardUpgradePanel::initPanel() {
  CardPowerUpSubPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("Card")) {
    setCardThumbnail(OvCard::create(CARD_SIZE::kLarge, placeholder));
  }
  if (Widget* placeholder = layout->requireChild<Widget>("Meterial")) {
    materialView_ = OvCard::create(CARD_SIZE::kLarge, placeholder);
    if (materialView_) materialView_->addTouchEventListener({this, &CardUpgradePanel::onOpenCardChoosePanel});
  }
  origUpgrade_ = layout->requireChild<OvText>("OrigiUpgradeTF");
  origAttack_ = layout->requireChild<OvText>("OrigiATKTF");
  origHp_ = layout->requireChild<OvText>("OrigiHPTF");
  autoSelect_ = layout->requireChild<platform::ui::CheckBox>("AutoSelectMeterial");
  if (autoSelect_) {
    // The box starts unticked, so the first refresh chooses no material by itself.
    autoSelect_->setSelectedState(false);
    autoSelect_->addEventListener({this, &CardUpgradePanel::onAutoSelectMeterialCBChange});
  }
  powerUpEffect_ = layout->requireChild<Widget>("CardPowerUP");
  lightEffect_ = layout->requireChild<Widget>("CardLight");
  criticalEffect_ = layout->requireChild<Widget>("Image_13");
  progressEffect_ = layout->requireChild<Widget>("CardJindu");
  Widget* effects[] = {powerUpEffect_, lightEffect_, criticalEffect_, progressEffect_};
  for (int i = 0; i < 4; ++i) {
    if (effects[i]) effectPositions_[i] = effects[i]->getPosition();
  }
  costPanel_ = layout->requireChild<Widget>("CostPanel");
  newUpgrade_ = layout->requireChild<OvText>("NewUpgradeTF");
  newAttack_ = layout->requireChild<OvText>("NewATKTF");
  newHp_ = layout->requireChild<OvText>("NewHPTF");
  goldCost_ = layout->requireChild<OvText>("CostGoldTF");
  criticalChance_ = layout->requireChild<platform::ui::ImageView>("CriticalChance");
  finishNotice_ = layout->requireChild<Widget>("UpgradeFinishNoti");
  percentage_ = layout->requireChild<OvText>("PercentageLabel");
  green_ = UILoadingBarProxy::create(layout->requireChild<Widget>("ProgressBar_Green"), 0.5f);
  red_ = UILoadingBarProxy::create(layout->requireChild<Widget>("ProgressBar_Red"), 0.5f);
  upgradeButton_ = layout->requireChild<OvButton>("UpgradeBtn");
  if (upgradeButton_) upgradeButton_->addTouchEventListener({this, &CardUpgradePanel::onUpgradeBtnClick});
  // Must come after the four effect widgets have been looked up, since it hides them through those
  // members.
  hideEffects();
}

void CardUpgradePanel::onFirstShow() {
  CardPowerUpSubPanel::onFirstShow();
  registerGuideComponent();
}

void CardUpgradePanel::onEnter() {
  CardPowerUpSubPanel::onEnter();
  platform::NotificationCenter::getInstance()->addObserver({this, &CardUpgradePanel::refreshGoldTF},
                                                           kUpdateViewNotification);
}

void CardUpgradePanel::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kUpdateViewNotification);
  // Stops running effects when the panel leaves the stage, so none of them is still visible when
  // it is entered again.
  hideEffects();
  CardPowerUpSubPanel::onExit();
}

void CardUpgradePanel::hideEffects() {
  for (Widget* effect : {powerUpEffect_, lightEffect_, criticalEffect_, progressEffect_}) {
    if (!effect) continue;
    effect->stopAllActions();
    // The animation may run on the widget's inner renderer and not on the widget itself, so
    // actions are stopped on both.
    if (platform::Node* renderer = effect->getVirtualRenderer()) renderer->stopAllActions();
    effect->setVisible(false);
  }
}

// Collects the cards that may be consumed. Left out are the card being upgraded, cards whose ctype
// is not 0 and cards that belong to a team, so none of these can be offered as material by hand or
// automatically.
void CardUpgradePanel::rebuildCandidates(CardVO* card) {
  std::vector<CardVO*> cards;
  for (CardVO* owned : card_powerup::ownedCards()) {
    if (owned == card || owned->ctype != 0) continue;
    if (!ArmyFunction::getInstance()->getCardBelongTeams(owned->ucid).empty()) continue;
    cards.push_back(owned);
  }
  // The order matters beyond display, because autoChooseMeterial takes the first match. The stable
  // sort keeps cards that compare equal in the order in which ownedCards gave them.
  std::stable_sort(cards.begin(), cards.end(), card_powerup::sortCardVOByReincarnation);
  candidates_->clear();
  for (CardVO* owned : cards) candidates_->add(CardAndCheckBoxLIRVO::create(owned));
}

void CardUpgradePanel::setCard(CardVO* card) {
  // Done before the base class takes the card, so that any refresh from then on chooses from
  // candidates built for this card. A null card leaves the list as it was.
  if (card) rebuildCandidates(card);
  CardPowerUpSubPanel::setCard(card);
}

// Redraws everything with the choice dropped: the button is disabled and material_ cleared before
// anything else is decided. An automatic choice at the end can put a material back in.
void CardUpgradePanel::refresh(bool animated) {
  CardPowerUpSubPanel::refresh(animated);
  CardVO* card = getCardInfo();
  if (!card) return;
  if (origUpgrade_) origUpgrade_->setText("+" + std::to_string(card->getUpGrade()));
  if (origAttack_) origAttack_->setText(card->getAttack());
  if (origHp_) origHp_->setText(card->getMaxHp());
  if (upgradeButton_) upgradeButton_->disable();
  material_ = nullptr;
  if (CardFunction::canCardBeUpgraded(card)) {
    if (autoSelect_) autoSelect_->setTouchEnabled(true);
    // The next level's figures, read from a copy so the card's own figures never move.
    const platform::Ref<CardVO> next{card->clone()};
    // Only the copy gets the raised level; its attack and hit points are then read as the preview.
    // A card at +4 shows +5 with the figures the copy reports at that level.
    next->setUpGrade(card->getUpGrade() + 1);
    if (newUpgrade_) newUpgrade_->setText("+" + std::to_string(card->getUpGrade() + 1));
    if (newAttack_) newAttack_->setText(next->getAttack());
    if (newHp_) newHp_->setText(next->getMaxHp());
    // The green bar is the progress already earned, and the red one shows what the chosen material
    // would reach, so it returns to 0 while none is chosen.
    if (green_) green_->setValue(static_cast<float>(card->upgradeProgress), true);
    if (red_) red_->setValue(0, true);
    if (percentage_) percentage_->setText(std::to_string(card->upgradeProgress) + "%");
    if (materialView_) {
      materialView_->setVO(nullptr);
      materialView_->setCardState(CARD_STATUS::kEmpty);
      materialView_->setTouchEnabled(true);
    }
    if (goldCost_) goldCost_->setText("0");
    if (criticalChance_) criticalChance_->setVisible(false);
    if (costPanel_) costPanel_->setVisible(true);
    if (finishNotice_) finishNotice_->setVisible(false);
  } else {
    if (autoSelect_) autoSelect_->setTouchEnabled(false);
    if (green_) green_->setValue(100, true);
    if (red_) red_->setValue(0, true);
    if (percentage_) percentage_->setText("100%");
    if (materialView_) {
      materialView_->setVO(nullptr);
      materialView_->setCardState(CARD_STATUS::kLocked);
    }
    if (finishNotice_) {
      finishNotice_->setVisible(true);
      card_powerup::loopAnimation(finishNotice_, "cardTopAnimateFile");
    }
    // The hidden cost panel also serves as a flag: resetBtnState returns early on it, so the
    // button stays disabled for a card that cannot be upgraded.
    if (costPanel_) costPanel_->setVisible(false);
  }
  // A ticked box chooses anew after each refresh, so several upgrades can follow one another
  // without opening the chooser. If no candidate qualifies, the box is unticked.
  if (autoSelect_ && autoSelect_->getSelectedState()) {
    if (CardAndCheckBoxLIRVO* chosen = autoChooseMeterial()) {
      setMeterial(chosen);
    } else {
      autoSelect_->setSelectedState(false);
    }
  }
}

// Picks only cards of little worth: level 1 or lower, at most 3 stars, no raised skill, no
// upgrades and quality 1. Anything better has to be chosen by hand. Returns null when no candidate
// meets all of these.
CardAndCheckBoxLIRVO* CardUpgradePanel::autoChooseMeterial() const {
  for (const auto& object : *candidates_) {
    auto* vo = dynamic_cast<CardAndCheckBoxLIRVO*>(object.get());
    if (vo && vo->getLevel() <= 1 && vo->star <= 3 && !vo->hasSkillBeLvUped() && vo->getUpGrade() == 0 &&
        vo->getQuality() == 1) {
      return vo;
    }
  }
  return nullptr;
}

// Takes the material and shows its effect without changing the card. A null material means
// "nothing chosen" and goes back through refresh; refresh calls this method only with a material
// and a card present, so the two do not call each other endlessly.
void CardUpgradePanel::setMeterial(CardVO* material) {
  CardVO* card = getCardInfo();
  if (!material || !card) {
    refresh(false);
    return;
  }
  material_ = material;
  if (materialView_) {
    materialView_->setVO(material);
    materialView_->setTouchEnabled(true);
  }
  // Growth and price depend on the material's stars and quality together with the quality of the
  // card being upgraded, so the same material can be worth different amounts to different cards.
  const StructCardUpgrade* record =
      DataManager::getInstance()->getCardUpgrade2Info(material->star, material->getQuality(), card->getQuality());
  lastGrow_ = record ? record->grow : 0;
  cost_ = record ? record->gold : 0;
  if (criticalChance_ && record) {
    criticalChance_->loadTexture(platform::format(
        DynamicConfig::getInstance()->stringFromKey("upgradeCriticalChanceImg"), criticalImageIndex(record->baoji)));
    criticalChance_->setVisible(true);
  }
  // Capped at a full bar: progress 70 with growth 20 shows 90%, while growth 45 shows 100% and not
  // 115%. lastGrow_ itself stays uncapped for the animation.
  const int preview = std::min(card->upgradeProgress + lastGrow_, 100);
  if (red_) red_->setValue(static_cast<float>(preview), true);
  if (percentage_) percentage_->setText(std::to_string(preview) + "%");
  if (goldCost_) goldCost_->setText(cost_);
  resetBtnState();
}

// Decides the button from the gold held now and the price of the chosen material. It leaves the
// button alone when the cost panel is hidden or no material is chosen, so a gold update cannot
// enable an upgrade that has nothing to consume.
void CardUpgradePanel::resetBtnState() {
  if (!costPanel_ || !costPanel_->isVisible() || !material_ || !upgradeButton_) return;
  const bool enough = player()->getGold() >= cost_;
  card_powerup::showShort(goldCost_, !enough);
  if (enough) {
    upgradeButton_->active();
  } else {
    upgradeButton_->disable();
  }
}

void CardUpgradePanel::refreshGoldTF(platform::Object* code) {
  const auto* value = dynamic_cast<platform::Integer*>(code);
  // The gold can change while a material is waiting, so the button and the price's shortage mark
  // are worked out again; other kinds of update are ignored.
  if (value && value->getValue() == kViewUpdateGold) resetBtnState();
}

void CardUpgradePanel::onOpenCardChoosePanel(platform::Object* /*sender*/, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  UpgradeMeterialChoosePanel* chooser = UpgradeMeterialChoosePanel::create();
  // Attached before the window is posted, so the choice comes back however soon the window is
  // hidden.
  chooser->addHideHandler({this, &CardUpgradePanel::onCardChoosePanelHide});
  ShowWindowNotificationData::post(chooser, kPanelCurrentQueue, true);
  chooser->setData(candidates_, material_);
}

void CardUpgradePanel::onCardChoosePanelHide(OvPanel* panel) {
  auto* chooser = dynamic_cast<UpgradeMeterialChoosePanel*>(panel);
  // Closing the chooser without a card passes null, which clears the earlier choice; with the box
  // ticked, refresh may then choose a material at once.
  setMeterial(chooser ? chooser->getChosenCard() : nullptr);
}

void CardUpgradePanel::onAutoSelectMeterialCBChange(platform::Object* /*sender*/,
                                                    platform::ui::CheckBoxEventType event) {
  // Ticking the box does not replace a material that is already chosen, and unticking it does not
  // remove one.
  if (event != platform::ui::CheckBoxEventType::kSelected || material_) return;
  if (CardAndCheckBoxLIRVO* chosen = autoChooseMeterial()) {
    setMeterial(chosen);
  } else {
    card_screens::toast(card_screens::languageText("autoChooseMeterialFail"));
  }
}

void CardUpgradePanel::onUpgradeBtnClick(platform::Object* /*sender*/, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  CardVO* card = getCardInfo();
  if (!card || !material_) return;
  GuideManager* guide = GuideManager::getInstance();
  // True only while the guide is playing the section that the configuration names for card
  // upgrades; the request carries this along.
  const bool guiding = guide->isPlayingGuide() && guide->getCrtSectionID() == DynamicConfig::getInstance()->intFromKey(
                                                                                  "cardUpgradeGuideSectionIndex");
  PowerUpNetWork::getInstance()->cardUpgrade(card->ucid, material_->ucid,
                                             {this, &CardUpgradePanel::HTTP_RECEIVE_Upgrade}, guiding);
}

void CardUpgradePanel::HTTP_RECEIVE_Upgrade(const rapidjson::Value& answer, const std::string& /*query*/) {
  const int status = card_powerup::statusOf(answer);
  CardVO* card = getCardInfo();
  // On a failed answer the card, the gold and the material all stay as they were, so the player
  // can try again with the same choice.
  if (status != 0 || !card) {
    card_screens::errorWarning(kRequestCode, status);
    return;
  }
  // Read before the answer is applied, as it is the only record of the old level; playEffect is
  // told whether the level moved by comparing with it.
  const int before = card->getUpGrade();
  // What the answer leaves out of "uc" or the gold is kept: reading it as 0 would undo the card's upgrades.
  const rapidjson::Value& uc = GameUtils::SafeGetValue(answer, "uc");
  if (const auto level = GameUtils::SafeFindInt(uc, "qianghua")) card->setUpGrade(*level);
  if (const auto progress = GameUtils::SafeFindInt(uc, "qianghua_jindu")) card->upgradeProgress = *progress;
  if (const auto gold = GameUtils::SafeFindInt(answer, "gold")) player()->setGold(*gold);
  const bool critical = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "baoji")) == 1;
  if (material_) {
    // The id is copied out first, so it stays valid whatever the two removals do to the card it
    // came from. The card has to leave the candidates too, or it could be chosen again after being
    // consumed.
    const std::string eaten = material_->ucid;
    candidates_->remove(material_.get());
    CardFunction::getInstance()->DeleteCard(eaten);
  }
  playEffect(card->getUpGrade() == before, critical);
  PanelWatcher::getInstance()->markDataChanged("CardUp");
  postViewUpdate(kViewUpdateCardPowerUp4);
  if (!critical) card_screens::errorWarning(kRequestCode, 0);
}

// The effect: touch is off throughout; a critical hit plays its own animation first and fills the bar by a whole level.
void CardUpgradePanel::playEffect(bool levelUnchanged, bool critical) {
  levelUnchanged_ = levelUnchanged;
  card_powerup::setScreenTouch(false);
  if (powerUpEffect_) powerUpEffect_->setVisible(true);
  if (lightEffect_) lightEffect_->setVisible(true);
  if (critical) {
    if (criticalEffect_) criticalEffect_->setVisible(true);
    card_powerup::playAnimationThen(criticalEffect_, "cardPowerUpBaojiAnimateFile", this,
                                    {this, &CardUpgradePanel::onBingoFinishAnimate});
    return;
  }
  if (materialView_) {
    materialView_->setVO(nullptr);
    materialView_->setCardState(CARD_STATUS::kEmpty);
  }
  if (red_) red_->setValue(0, true);
  // Adds the growth remembered by setMeterial, uncapped: from 70 with growth 45 the bar is given
  // the full 45, although the preview stopped at 100.
  if (green_) green_->addValue(static_cast<float>(lastGrow_), true, false);
  card_powerup::playAnimationThen(powerUpEffect_, "cardPowerUpAnimateFile1", this,
                                  {this, &CardUpgradePanel::playNormalSecond});
}

void CardUpgradePanel::playNormalSecond() {
  // The light animation differs by result: file 3 when the level stayed the same and only progress
  // was gained, file 2 when the level rose.
  card_powerup::playAnimationThen(lightEffect_, levelUnchanged_ ? "cardPowerUpAnimateFile3" : "cardPowerUpAnimateFile2",
                                  this, {this, &CardUpgradePanel::onPowerupFinishAnimate});
}

// Second step of a critical hit. The material and the red preview are cleared only now, so they
// stay in view during the critical animation, whereas a normal hit clears them at the start.
void CardUpgradePanel::onBingoFinishAnimate() {
  if (red_) red_->setValue(0, true);
  if (green_) green_->addValue(100, true, false);
  if (materialView_) {
    materialView_->setVO(nullptr);
    materialView_->setCardState(CARD_STATUS::kEmpty);
  }
  if (criticalEffect_) criticalEffect_->setVisible(false);
  card_powerup::playAnimationThen(powerUpEffect_, "cardPowerUpAnimateFile1", this,
                                  {this, &CardUpgradePanel::playBingoSecond});
}

void CardUpgradePanel::playBingoSecond() {
  // Uses the level-up light without asking levelUnchanged_, in keeping with the whole bar added in
  // the step before.
  card_powerup::playAnimationThen(lightEffect_, "cardPowerUpAnimateFile2", this,
                                  {this, &CardUpgradePanel::onPowerupFinishAnimate});
}

void CardUpgradePanel::onPowerupFinishAnimate() {
  hideEffects();
  card_powerup::setScreenTouch(true);
  GuideManager* guide = GuideManager::getInstance();
  // Both tag and text are compared, so a pause made for another reason is not ended by this
  // effect.
  if (guide->getPauseTag() == kGuideWaitForEffect && guide->getPauseData() == kEffectWaitData) guide->resume(-1);
  CardVO* card = getCardInfo();
  if (!card) return;
  // Redraws when the card can still be upgraded, or when it can be neither upgraded nor promoted.
  // A card that has reached its last upgrade and can now be promoted in quality is handed to
  // finishHandler_ instead.
  if (CardFunction::canCardBeUpgraded(card) || !CardFunction::canCardQualityBePromoted(card)) {
    refresh(false);
  } else if (finishHandler_) {
    finishHandler_();
  }
}

void CardUpgradePanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  Widget* target = nullptr;
  if (step->subSeq == 1) target = getMeterialThumbnail();
  if (step->subSeq == 2) target = upgradeButton_;
  // The third step has nothing to point at: the guide waits for the upgrade effect, and
  // onPowerupFinishAnimate resumes it.
  if (step->subSeq == 3) guide->pause(kGuideWaitForEffect, kEffectWaitData);
  guide->setTargetWidget(target);
  // A paused guide is moved on without a mask or pointer, so target may be null here, as it is in
  // the third step.
  if (guide->isPaused()) {
    guide->nextStep(-1);
    return;
  }
  card_powerup::maskAndIndicate(target, step);
}
