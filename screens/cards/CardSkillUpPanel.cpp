/*
 * Shows a card's skills with the cost of the next level, and sends the level-up request for the
 * selected one. showCardSkill is the centre: a click, a refresh and a server answer all lead to
 * it, and it sets the selection, the three "enough" flags and the button. The request names the
 * card and the skill; its answer writes the new skill, gold and points into the shared models
 * first and then redraws from them. Between redraws, a gold notification re-checks the gold
 * condition alone.
 */
#include "screens/cards/CardSkillUpPanel.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/SkillVO.h"
#include "data/ViewUpdate.h"
#include "data/tables/DataManager.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "net/PowerUpNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// Shared by all panels of this class, so it is set once for the class and not per instance. While
// it is null the add button does nothing.
CardSkillUpPanel::PanelFactory turnCardFactory = nullptr;

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

void setShown(Widget* widget, bool shown) {
  if (widget) widget->setVisible(shown);
}

}  // namespace

CardSkillUpPanel::~CardSkillUpPanel() = default;

void CardSkillUpPanel::setTurnCardFactory(PanelFactory factory) { turnCardFactory = factory; }

bool CardSkillUpPanel::init() {
  if (!CardPowerUpSubPanel::init()) return false;
  setComponentName("CardSkillUpPanel");
  return true;
}

bool CardSkillUpPanel::canShow() { return isFunctionOpen(GameFuction::kCardSkillLevelup); }

void CardSkillUpPanel::initPanel() {
  CardPowerUpSubPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without a layout the widget pointers keep their null defaults, which is why the methods below
  // test each widget before using it.
  if (!layout) return;
  if (Widget* placeholder = layout->requireChild<Widget>("CardIcon")) {
    setCardThumbnail(OvCard::create(CARD_SIZE::kLarge, placeholder));
  }
  // Layout names count from 1 and the arrays from 0: Skill_3 is added third and so sits at index
  // 2. getSkillView, selected_ and CardVO::setSkill all use the index from 0, so the views have to
  // be added in this order.
  for (int n = 1; n <= kSkillViews; ++n) {
    if (Widget* placeholder = layout->requireChild<Widget>("Skill_" + std::to_string(n))) {
      if (CardSkillView* view = CardSkillView::create(placeholder)) {
        view->setClickHandler({this, &CardSkillUpPanel::onClickSelectSkill});
        skillViews_->add(view);
      }
    }
    if (auto* name = layout->requireChild<OvText>("SkillName_" + std::to_string(n))) skillNames_->add(name);
  }
  skillPoints_ = layout->requireChild<OvText>("SkillPointTF");
  name_ = layout->requireChild<OvText>("Word_1");
  description_ = layout->requireChild<OvText>("Word_7");
  nextName_ = layout->requireChild<OvText>("Word_3");
  nextDescription_ = layout->requireChild<OvText>("Word_10");
  nextTitle_ = layout->requireChild<Widget>("Word_6");
  costPanel_ = layout->requireChild<Widget>("CostPanel");
  levelNeeded_ = layout->requireChild<OvText>("Word_15");
  pointsNeeded_ = layout->requireChild<OvText>("Word_13");
  goldNeeded_ = layout->requireChild<OvText>("Word_14");
  finishNotice_ = layout->requireChild<Widget>("SkillFinishNoti");
  selectionFrame_ = layout->requireChild<Widget>("CardSkillSelected");
  setShown(selectionFrame_, false);
  updateButton_ = layout->requireChild<OvButton>("UpdateButton");
  if (updateButton_) updateButton_->addTouchEventListener({this, &CardSkillUpPanel::onSkillUpBtnClick});
  if (auto* add = layout->requireChild<OvButton>("AddButton")) {
    add->addTouchEventListener({this, &CardSkillUpPanel::addStoneBtnClick});
  }
}

void CardSkillUpPanel::onFirstShow() {
  CardPowerUpSubPanel::onFirstShow();
  registerGuideComponent();
}

void CardSkillUpPanel::onEnter() {
  CardPowerUpSubPanel::onEnter();
  // Registered on enter and removed in onExit, so a panel that is off the stage gets no gold
  // updates; the two calls must stay paired on the same notification name.
  platform::NotificationCenter::getInstance()->addObserver({this, &CardSkillUpPanel::refreshGoldTF},
                                                           kUpdateViewNotification);
}

void CardSkillUpPanel::onExit() {
  platform::NotificationCenter::getInstance()->removeObserver(this, kUpdateViewNotification);
  CardPowerUpSubPanel::onExit();
}

// Returns null for a position outside the views that were really created, so callers can pass
// selected_ without checking it first.
CardSkillView* CardSkillUpPanel::getSkillView(int position) const {
  return position >= 0 && position < skillViews_->count() ? skillViews_->at<CardSkillView>(position) : nullptr;
}

void CardSkillUpPanel::refresh(bool animated) {
  CardPowerUpSubPanel::refresh(animated);
  CardVO* card = getCardInfo();
  card_powerup::showCardSkills(card, skillViews_, skillNames_);
  if (skillPoints_) skillPoints_->setText(player()->getCardSkillPoint());
  // Selecting again after the skills are redrawn recomputes costs and flags for the same position.
  // As selected_ starts at 0, the first skill is the one shown at first.
  if (CardSkillView* view = getSkillView(selected_)) showCardSkill(view);
}

void CardSkillUpPanel::onClickSelectSkill(CardSkillView* view) { showCardSkill(view); }

// Selects the view and fills in the current skill, the next level and its price. The current skill
// comes from the view's own data, so the views must have been filled by showCardSkills before this
// runs.
void CardSkillUpPanel::showCardSkill(CardSkillView* view) {
  if (!view) return;
  selected_ = skillViews_->indexOf(view);
  auto* skill = dynamic_cast<SkillVO*>(view->getVO());
  CardVO* card = getCardInfo();
  // Cleared up front so that the branch without a next level leaves all three false, and
  // updateButton then disables the button.
  levelEnough_ = pointsEnough_ = goldEnough_ = false;
  if (name_) name_->setText(skill ? skill->sname : "");
  if (description_) description_->setText(skill ? skill->desc : "");
  // An empty id or "0" in next marks the last level; any other id is loaded as a skill of its own,
  // held only until this method returns.
  const platform::Ref<SkillVO> next{skill && !skill->next.empty() && skill->next != "0" ? SkillVO::create(skill->next)
                                                                                        : nullptr};
  const StructCardSkillLvUp* cost = next ? DataManager::getInstance()->getCardSkillLvUpInfo(next->getLevel()) : nullptr;
  if (next && cost && card) {
    // The level of the next skill is both the key of the cost record and the card level required:
    // for a next skill of level 6, a card of level 5 fails and one of level 6 passes.
    levelEnough_ = card->getLevel() >= next->getLevel();
    pointsEnough_ = player()->getCardSkillPoint() >= cost->point;
    // Kept in a member because refreshGoldTF compares against it later, when the cost record is no
    // longer at hand.
    goldCost_ = cost->gold;
    goldEnough_ = player()->getGold() >= cost->gold;
    setShown(nextTitle_, true);
    setShown(costPanel_, true);
    setShown(finishNotice_, false);
    if (nextName_) nextName_->setText(next->sname);
    if (nextDescription_) nextDescription_->setText(next->desc);
    if (pointsNeeded_) pointsNeeded_->setText(cost->point);
    if (goldNeeded_) goldNeeded_->setText(cost->gold);
    if (levelNeeded_) levelNeeded_->setText(next->getLevel());
    card_powerup::showShort(pointsNeeded_, !pointsEnough_);
    card_powerup::showShort(goldNeeded_, !goldEnough_);
    card_powerup::showShort(levelNeeded_, !levelEnough_);
  } else {
    // The top level, or a position without a skill: nothing to pay for.
    setShown(nextTitle_, false);
    setShown(costPanel_, false);
    // A position without a skill shows neither the cost nor the finish notice.
    setShown(finishNotice_, skill != nullptr);
    if (nextName_) nextName_->setText("");
    if (nextDescription_) nextDescription_->setText("");
  }
  updateButton();
  if (selectionFrame_) {
    const platform::Point at = view->getPosition();
    // The frame starts 17 units before the view on both axes: a view at (117, 217) puts it at
    // (100, 200). The view's position is used unconverted, so both must lie in the same coordinate
    // space.
    selectionFrame_->setPosition({at.x - 17, at.y - 17});
    selectionFrame_->setVisible(true);
  }
}

void CardSkillUpPanel::updateButton() {
  if (!updateButton_) return;
  if (levelEnough_ && pointsEnough_ && goldEnough_) {
    updateButton_->active();
  } else {
    updateButton_->disable();
  }
}

void CardSkillUpPanel::refreshGoldTF(platform::Object* code) {
  const auto* value = dynamic_cast<platform::Integer*>(code);
  // A notification without an Integer fails the cast and is ignored, as are updates of other
  // kinds. A hidden cost panel means that nothing is for sale, and goldCost_ may then still belong
  // to a skill selected earlier.
  if (!value || value->getValue() != kViewUpdateGold || !costPanel_ || !costPanel_->isVisible()) return;
  goldEnough_ = player()->getGold() >= goldCost_;
  card_powerup::showShort(goldNeeded_, !goldEnough_);
  updateButton();
}

void CardSkillUpPanel::onSkillUpBtnClick(platform::Object* /*sender*/, TouchEventType event) {
  CardVO* card = getCardInfo();
  CardSkillView* view = getSkillView(selected_);
  auto* skill = view ? dynamic_cast<SkillVO*>(view->getVO()) : nullptr;
  // Only the end of a touch counts, so one tap sends one request. An empty skill position sends
  // nothing.
  if (event != TouchEventType::kEnded || !card || !skill) return;
  PowerUpNetWork::getInstance()->cardSkillLvUp(card->ucid, skill->subid,
                                               {this, &CardSkillUpPanel::HTTP_RECEIVE_SkillLvUp});
}

void CardSkillUpPanel::addStoneBtnClick(platform::Object* /*sender*/, TouchEventType event) {
  if (event != TouchEventType::kEnded || !turnCardFactory) return;
  if (OvPanel* game = turnCardFactory()) ShowWindowNotificationData::post(game, kPanelTurnCard, true);
}

void CardSkillUpPanel::HTTP_RECEIVE_SkillLvUp(const rapidjson::Value& answer, const std::string& /*query*/) {
  const int status = card_powerup::statusOf(answer);
  CardVO* card = getCardInfo();
  // The answer counts positions from 1: an "sp" of 3 is index 2, and 0 becomes -1, which the range
  // check below rejects.
  const int position = GameUtils::SafeGetInt(GameUtils::SafeGetValue(answer, "sp")) - 1;
  if (status == 0 && card) {
    // A skill, gold or points the answer leaves out are kept: an empty skill id would delete the skill. Without a
    // position of one of the four skills no skill is replaced and the selection stays where it was.
    const auto skill = GameUtils::SafeFindString(answer, "subid");
    if (position >= 0 && position < kSkillViews) {
      // The selection moves to the skill the answer names, even if the player has picked another
      // one since the request.
      selected_ = position;
      if (skill) card->setSkill(position, *skill);
    }
    // The test is for presence, not for the value, so a balance of 0 is stored like any other.
    if (const auto gold = GameUtils::SafeFindInt(answer, "gold")) player()->setGold(*gold);
    if (const auto points = GameUtils::SafeFindInt(answer, "spoint")) player()->setCardSkillPoint(*points);
    const std::string effect = card_powerup::animationName("cardSkillUpdateAnimateFile");
    if (CardSkillView* view = getSkillView(selected_); view && !effect.empty()) view->playEffect(effect);
    // Has to follow the writes above: it reads skill, gold and points back from the models to work
    // out whether the next level can be paid for.
    refresh(false);
    postViewUpdate(kViewUpdateCardPowerUp4);
  }
  // Reached for every answer, with status 0 as well; on a failed status it is the only thing that
  // happens.
  card_screens::errorWarning(kRequestCode, status);
}

void CardSkillUpPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  if (step->subSeq == 1) card_powerup::maskAndIndicate(updateButton_, step);
  if (step->subSeq == 2) card_powerup::pointAt(pointsNeeded_, step);
}
