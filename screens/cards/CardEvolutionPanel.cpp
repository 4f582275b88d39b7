/*
 * Shows what the next star of a card costs, sends the evolution request and plays the effect that
 * follows. refresh works out the price and the two flags that enable the button, and refreshGoldTF
 * updates the gold part alone. After a successful answer the new star is stored first, then
 * playEffect blocks touches and starts a chain: star animation, light and skill frame,
 * onSkillUnlockFinish. That last step gives touches back and calls refresh, so each way through
 * the chain has to reach it.
 */
#include "screens/cards/CardEvolutionPanel.h"

#include <rapidjson/document.h>

#include <utility>

#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "data/CardFunction.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/PlayersItemFunction.h"
#include "data/ViewUpdate.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "kit/UIStarBar.h"
#include "net/PowerUpNetWork.h"
#include "platform/Action.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/CardTopStarNotification.h"
#include "screens/guide/GuideData.h"

namespace act = platform::action;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

}  // namespace

CardEvolutionPanel::~CardEvolutionPanel() = default;

bool CardEvolutionPanel::init() {
  if (!CardPowerUpSubPanel::init()) return false;
  setComponentName("CardEvolutionPanel");
  return true;
}

bool CardEvolutionPanel::canShow() { return isFunctionOpen(GameFuction::kCardShengXing); }

void CardEvolutionPanel::initPanel() {
  CardPowerUpSubPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("Card-1")) {
    setCardThumbnail(OvCard::create(CARD_SIZE::kLarge, placeholder));
  }
  if (Widget* placeholder = layout->requireChild<Widget>("Card-2"))
    preview_ = OvCard::create(CARD_SIZE::kLarge, placeholder);
  // Layout names count from 1 and the arrays from 0, so "SkillIcon-1" becomes entry 0 of
  // skillViews_. playEffect relies on this order to find the view that belongs to a star.
  for (int n = 1; n <= kSkillViews; ++n) {
    if (Widget* placeholder = layout->requireChild<Widget>("SkillIcon-" + std::to_string(n))) {
      if (CardSkillView* view = CardSkillView::create(placeholder)) skillViews_->add(view);
    }
    if (auto* name = layout->requireChild<OvText>("Skillname-" + std::to_string(n))) skillNames_->add(name);
  }
  costPanel_ = layout->requireChild<Widget>("CostPanel");
  if (Widget* placeholder = layout->requireChild<Widget>("MeterialIcon1")) item1_ = ItemView::create(placeholder);
  if (Widget* placeholder = layout->requireChild<Widget>("MeterialIcon2")) item2_ = ItemView::create(placeholder);
  // The amounts have texts of their own in this layout, so the icons do not show theirs.
  for (ItemView* item : {item1_, item2_}) {
    if (item) item->setAmountTFShow(false);
  }
  owned1_ = layout->requireChild<OvText>("MeterialNum1");
  owned2_ = layout->requireChild<OvText>("MeterialNum2");
  need1_ = layout->requireChild<OvText>("CostNum1");
  need2_ = layout->requireChild<OvText>("CostNum2");
  goldCost_ = layout->requireChild<OvText>("CostGoldTF");
  starEffect_ = layout->requireChild<Widget>("CardStar");
  lightEffect_ = layout->requireChild<Widget>("CardLight");
  skillFrame_ = layout->requireChild<Widget>("SkillFrame");
  zoomFrame_ = layout->requireChild<Widget>("ZoomFrame");
  finishNotice_ = layout->requireChild<Widget>("EvolutionFinishNoti");
  evolutionButton_ = layout->requireChild<OvButton>("XJButton");
  if (evolutionButton_) evolutionButton_->addTouchEventListener({this, &CardEvolutionPanel::onEvolutionBtnClick});
  // The effect widgets are part of the layout and must be out of sight until playEffect needs
  // them.
  hideEffects();
}

void CardEvolutionPanel::onFirstShow() {
  CardPowerUpSubPanel::onFirstShow();
  registerGuideComponent();
}

// The observer is added on entering and removed in onExit, so gold changes reach the panel only
// while it is on stage.
void CardEvolutionPanel::onEnter() {
  CardPowerUpSubPanel::onEnter();
  platform::NotificationCenter::getInstance()->addObserver({this, &CardEvolutionPanel::refreshGoldTF},
                                                           kUpdateViewNotification);
}

void CardEvolutionPanel::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kUpdateViewNotification);
  CardPowerUpSubPanel::onExit();
}

// Actions are stopped on the widget and on its renderer, since an animation can run on either. The
// flags are reset as well: stopping the fade also stops its call to onLightIn, and a lightFading_
// left true would make the next onSkillUnlockFinish wait for it.
void CardEvolutionPanel::hideEffects() {
  lightFading_ = unlockWaiting_ = false;
  for (Widget* effect : {starEffect_, lightEffect_, skillFrame_, zoomFrame_}) {
    if (!effect) continue;
    effect->stopAllActions();
    if (platform::Node* renderer = effect->getVirtualRenderer()) renderer->stopAllActions();
    effect->setVisible(false);
  }
}

void CardEvolutionPanel::refresh(bool animated) {
  CardPowerUpSubPanel::refresh(animated);
  hideEffects();
  // Both flags start false, so they stay false on the early return without a card and for a card
  // at the top star.
  itemsEnough_ = goldEnough_ = false;
  CardVO* card = getCardInfo();
  if (!card) return;
  if (card->star < CardFunction::kMaxStar) {
    if (costPanel_) costPanel_->setVisible(true);
    if (finishNotice_) finishNotice_->setVisible(false);
    // The star is raised on a clone, so the preview can show the next star while the player's own
    // card keeps its value.
    const platform::Ref<CardVO> next{card->clone()};
    next->star = card->star + 1;
    if (preview_) {
      preview_->setVO(next.get());
      preview_->setCardState(CARD_STATUS::kNormal);
    }
    // The price list starts with the step from star 1 to 2, so a card with 3 stars reads entry 2.
    cost_ = card_powerup::configIntAt("cardEvolutionGoldCost", card->star - 1);
    if (goldCost_) goldCost_->setText(cost_);
    goldEnough_ = player()->getGold() >= cost_;
    card_powerup::showShort(goldCost_, !goldEnough_);
    itemsEnough_ = true;
    ItemView* views[] = {item1_, item2_};
    OvText* owned[] = {owned1_, owned2_};
    OvText* needs[] = {need1_, need2_};
    // The rules count the items from 1 and the arrays from 0, hence the index which - 1.
    for (int which = 1; which <= 2; ++which) {
      const int have = card_powerup::evolutionItemOwned(card, which);
      const int need = card_powerup::evolutionItemNeed(card, which);
      if (views[which - 1]) views[which - 1]->setVO(card_powerup::evolutionItem(card, which));
      if (owned[which - 1]) owned[which - 1]->setText(have);
      card_powerup::showShort(owned[which - 1], have < need);
      if (needs[which - 1]) needs[which - 1]->setText("/" + std::to_string(need));
      // One short item is enough to block the evolution: owning 5 of 3 and 2 of 4 gives false.
      // Owning exactly the needed amount counts as enough.
      itemsEnough_ = itemsEnough_ && have >= need;
    }
    updateButton();
  } else {
    // At the top star there is no price to show and cost_ is not updated. The button is disabled
    // directly, and the preview appears as a locked card.
    if (costPanel_) costPanel_->setVisible(false);
    if (finishNotice_) finishNotice_->setVisible(true);
    if (evolutionButton_) evolutionButton_->disable();
    if (preview_) {
      preview_->setVO(nullptr);
      preview_->setCardState(CARD_STATUS::kLocked);
    }
  }
  showCardSkills();
}

// Needs both flags, so whoever changes one of them has to call this afterwards, as refresh and
// refreshGoldTF do.
void CardEvolutionPanel::updateButton() {
  if (!evolutionButton_) return;
  if (itemsEnough_ && goldEnough_) {
    evolutionButton_->active();
  } else {
    evolutionButton_->disable();
  }
}

void CardEvolutionPanel::showCardSkills() { card_powerup::showCardSkills(getCardInfo(), skillViews_, skillNames_); }

// Listens to view updates and reacts to the gold code alone. It reuses cost_ from the last
// refresh, so a card at the top star, for which no price was read, is left out. The item counts
// are not looked at again here.
void CardEvolutionPanel::refreshGoldTF(platform::Object* code) {
  const auto* value = dynamic_cast<platform::Integer*>(code);
  CardVO* card = getCardInfo();
  if (!value || value->getValue() != kViewUpdateGold || !card || card->star >= CardFunction::kMaxStar) return;
  goldEnough_ = player()->getGold() >= cost_;
  card_powerup::showShort(goldCost_, !goldEnough_);
  updateButton();
}

// Only sends the request. Star, gold and items change when the answer arrives, in
// HTTP_RECEIVE_Evolution.
void CardEvolutionPanel::onEvolutionBtnClick(platform::Object* /*sender*/, TouchEventType event) {
  CardVO* card = getCardInfo();
  if (event != TouchEventType::kEnded || !card) return;
  PowerUpNetWork::getInstance()->cardEvolution2(card->ucid, {this, &CardEvolutionPanel::HTTP_RECEIVE_Evolution});
}

void CardEvolutionPanel::HTTP_RECEIVE_Evolution(const rapidjson::Value& answer, const std::string& /*query*/) {
  const int status = card_powerup::statusOf(answer);
  CardVO* card = getCardInfo();
  if (status == 0 && card) {
    // A star, gold or item count the answer leaves out is kept: reading it as 0 would lose the card's stars or the
    // player's gold.
    if (const auto star = GameUtils::SafeFindInt(GameUtils::SafeGetValue(answer, "uc"), "star")) card->star = *star;
    if (const auto gold = GameUtils::SafeFindInt(answer, "gold")) player()->setGold(*gold);
    const rapidjson::Value& items = GameUtils::SafeGetValue(answer, "items");
    if (items.IsArray()) {
      OvText* owned[] = {owned1_, owned2_};
      for (rapidjson::SizeType i = 0; i < items.Size(); ++i) {
        const auto pid = GameUtils::SafeFindString(items[i], "pid");
        const auto amount = GameUtils::SafeFindInt(items[i], "amt");
        if (!pid || !amount) continue;
        // The item is looked up first because setItemCount also takes its itemID, which the answer
        // is not read for.
        const ItemVO* item = PlayersItemFunction::getInstance()->getItem(*pid);
        PlayersItemFunction::getInstance()->setItemCount(*pid, *amount, item ? item->itemID : "");
        // The first two entries go to the two texts in the order of the answer. A skipped entry
        // still counts: if entry 0 has no "amt", entry 1 goes to owned2_ all the same. The refresh
        // after the effect works out both amounts from the card again.
        if (i < 2 && owned[i]) owned[i]->setText(*amount);
      }
    }
    // The effect reads the star from the card, so it has to start after the new value is stored
    // above.
    playEffect();
    PanelWatcher::getInstance()->markDataChanged("CardUp");
    postViewUpdate(kViewUpdateCardPowerUp4);
  }
  card_screens::errorWarning(kRequestCode, status);
}

void CardEvolutionPanel::playEffect() {
  CardVO* card = getCardInfo();
  OvCard* thumbnail = getCardThumbnail();
  // This return stands before touches are blocked: without a card or thumbnail no animation would
  // run to release them.
  if (!card || !thumbnail) return;
  card_powerup::setScreenTouch(false);
  // The card already has its new star. For a rise from 3 to 4 the star effect goes to icon 3, the
  // fourth, and the skill frame to view 2, the third.
  const int star = card->star;
  UIStarBar* stars = thumbnail->getStarBar();
  Widget* starIcon = stars ? stars->getStarIcon(star - 1) : nullptr;
  if (starEffect_ && starEffect_->getParent()) {
    // Without an icon for the new star the effect plays at the centre of the thumbnail. The point
    // is then converted to the space of the effect's parent, which setPosition expects.
    const platform::Point at = starIcon ? card_powerup::centreOf(starIcon) : card_powerup::centreOf(thumbnail);
    starEffect_->setPosition(starEffect_->getParent()->convertToNodeSpace(at));
    starEffect_->setVisible(true);
  }
  if (skillFrame_ && skillFrame_->getParent() && star - 2 >= 0 && star - 2 < skillViews_->count()) {
    skillFrame_->setPosition(skillViews_->at<Widget>(star - 2)->getPosition());
  }
  // Two callbacks follow this animation: onStarInPosition starts the light or the notification,
  // and onAddStarFinish goes on to the skill frame.
  card_powerup::playAnimationThen(starEffect_, "cardAddStarAnimateFile", this,
                                  {this, &CardEvolutionPanel::onAddStarFinish},
                                  {this, &CardEvolutionPanel::onStarInPosition});
}

// The star is in place on the last frame of its animation.
void CardEvolutionPanel::onStarInPosition() {
  CardVO* card = getCardInfo();
  OvCard* thumbnail = getCardThumbnail();
  if (!card || !thumbnail) return;
  // A card at the top star gets the notification in place of the light, so lightFading_ stays
  // false and onSkillUnlockFinish does not have to wait.
  if (card->star >= CardFunction::kMaxStar) {
    CardTopStarNotification* notification = CardTopStarNotification::create();
    PopupManager::getInstance()->addPopup(notification, nullptr, kPanelCurrentQueue);
    const platform::Rect box = thumbnail->getWorldBoundingBox();
    notification->setCard(card, card_powerup::centreOf(thumbnail), box.size);
  } else if (lightEffect_) {
    lightEffect_->setVisible(true);
    // The opacity is set to 0 before the fade starts, or the light would show at full strength for
    // a moment.
    lightEffect_->setOpacity(0);
    lightFading_ = true;
    lightEffect_->runAction(act::sequence(
        {act::fadeIn(0.3f), act::call(platform::Callback<void()>{this, &CardEvolutionPanel::onLightIn})}));
    // The thumbnail shrinks to 95 percent and grows back in twice 0.15 seconds, which matches the
    // 0.3 seconds of the light.
    thumbnail->runAction(act::sequence({act::scaleTo(0.15f, 0.95f), act::scaleTo(0.15f, 1)}));
  }
}

void CardEvolutionPanel::onLightIn() {
  // The flag has to be cleared before onSkillUnlockFinish is called, which would otherwise put
  // itself off again with no fade left to wake it.
  lightFading_ = false;
  if (std::exchange(unlockWaiting_, false)) onSkillUnlockFinish();
}

void CardEvolutionPanel::onAddStarFinish() {
  CardVO* card = getCardInfo();
  showCardSkills();
  // With the top star reached, or no card any more, the frame animation is left out and the chain
  // goes straight to its end, so that touches are released here too.
  if (!card || card->star >= CardFunction::kMaxStar) {
    if (skillFrame_) skillFrame_->setVisible(false);
    onSkillUnlockFinish();
    return;
  }
  if (skillFrame_) skillFrame_->setVisible(true);
  card_powerup::playAnimationThen(skillFrame_, "cardSkillFrameAnimateFile", this,
                                  {this, &CardEvolutionPanel::onSkillUnlockFinish});
}

void CardEvolutionPanel::onSkillUnlockFinish() {
  // The refresh hides the light: it waits until the light has faded in.
  if (lightFading_) {
    // Whichever ends last, the skill frame or the fade, completes the effect. If the frame is done
    // while the light is still fading, this flag makes onLightIn call the method again.
    unlockWaiting_ = true;
    return;
  }
  // Ends the block that playEffect began. The refresh then hides the effects and shows the price
  // of the next star, or the finish notice at the top one.
  card_powerup::setScreenTouch(true);
  refresh(false);
}

// Step 1 points at the first item and step 2 at the evolution button; other steps get only the
// base handling.
void CardEvolutionPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  if (step->subSeq == 1) card_powerup::pointAt(item1_, step);
  if (step->subSeq == 2) card_powerup::pointAt(evolutionButton_, step);
}
