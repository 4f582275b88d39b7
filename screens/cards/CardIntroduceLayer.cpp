/*
 * Shows the card popup and opens the smaller information popups from it or on behalf of the kit.
 * The layer creates the card popup once and refills it at each opening, while skill, item and
 * spell popups are created anew. Opening follows a fixed order: the popup is handed over for
 * showing, then given its card, then told which buttons to show. Clicks inside the card popup lead
 * to the source and property popups directly and to the skill popup through the layer.
 */
#include "screens/cards/CardIntroduceLayer.h"

#include "app/PopupManager.h"
#include "app/base/StaticData.h"
#include "data/ArmyFunction.h"
#include "data/CardVO.h"
#include "data/ItemVO.h"
#include "data/SkillVO.h"
#include "kit/AutoIndentLayout.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvCard.h"
#include "kit/OvText.h"
#include "kit/OvUIBitmapNumber.h"
#include "kit/ResourceBar2.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardInfoPopups.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

bool CardIntroducePanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelCardIntroduce;
  setComponentName("CardIntroducePanel");
  return true;
}

// Builds the widgets that setVO later writes to. Lookups that fail leave a null member, which is
// why setVO and showButtons test each one before use.
void CardIntroducePanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  if (auto* close = layout->requireChild<OvButton>("closeBtn")) {
    close->addTouchEventListener({this, &CardIntroducePanel::onCloseBtnClicked});
  }
  if (Widget* placeholder = layout->requireChild<Widget>("card"))
    thumbnail_ = OvCard::create(CARD_SIZE::kLarge, placeholder);
  level_ = layout->requireChild<OvText>("LevelTF");
  move_ = layout->requireChild<OvText>("MoveTF");
  range_ = layout->requireChild<OvText>("ATKRangeTF");
  race_ = layout->requireChild<OvText>("RaceTF");
  if (Widget* placeholder = layout->getChildByName("ScoreNumber")) {
    score_ = OvUIBitmapNumber::create(placeholder, DynamicConfig::getInstance()->stringFromKey("CardScoreNumberName"));
  }
  detailNode_ = layout->requireChild<Widget>("DetailNode");
  sourceButton_ = layout->requireChild<OvButton>("SourceButton");
  propertyButton_ = layout->requireChild<OvButton>("PropertyButton");
  if (Widget* placeholder = layout->requireChild<Widget>("ButtonPanel")) {
    buttonRow_ = AutoIndentLayout::create(IndentDirection::kCentredRow, 65, placeholder);
  }
  if (sourceButton_) sourceButton_->addTouchEventListener({this, &CardIntroducePanel::onSourceBtnClick});
  if (propertyButton_) propertyButton_->addTouchEventListener({this, &CardIntroducePanel::onPropertyBtnClick});
  for (int i = 0; i < kSkillViews; ++i) {
    Widget* placeholder = layout->requireChild<Widget>("SkillView" + std::to_string(i));
    CardSkillView* view = placeholder ? CardSkillView::create(placeholder) : nullptr;
    auto* name = layout->requireChild<OvText>("SkillNameTF" + std::to_string(i));
    // View and name are added together or not at all, so one index always means the same slot in
    // both arrays. A missing pair leaves the count below kSkillViews, which setVO checks before
    // using slot 4.
    if (!view || !name) continue;
    view->setClickHandler({this, &CardIntroducePanel::popSkillIntroduceOnThis});
    skillViews_->add(view);
    skillNames_->add(name);
  }
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);
}

CardSkillView* CardIntroducePanel::getSkillView(int index) const { return skillViews_->at<CardSkillView>(index); }

void CardIntroducePanel::onShow(OvPanel* closedPanel) {
  OvPanel::onShow(closedPanel);
  // Registers with the guide only when no closed panel is passed in; onExit undoes the
  // registration.
  if (!closedPanel) registerGuideComponent();
}

void CardIntroducePanel::onExit() {
  unregisterGuideComponent();
  OvPanel::onExit();
}

// Takes shared ownership of the card, so it stays valid for the later button clicks. Values are
// written straight into the widgets and not applied again later, so initPanel must have run
// before. A null card empties the skill slots and leaves the other figures as they were.
void CardIntroducePanel::setVO(CardVO* card) {
  card_ = platform::Ref<CardVO>(card);
  // The popup is reused for different cards, so every slot is emptied first; otherwise a card with
  // two skills would still show the third and fourth of the card before it.
  for (int i = 0; i < skillViews_->count(); ++i) {
    skillViews_->at<CardSkillView>(i)->setVO(nullptr);
    skillNames_->at<OvText>(i)->setText("");
  }
  if (!card) return;
  if (thumbnail_) {
    thumbnail_->setVO(card);
    thumbnail_->showBattleIcon(ArmyFunction::getInstance()->isCardInCurrentTeam(card->ucid));
  }
  if (level_) level_->setText(card->getLevel());
  if (move_) move_->setText(card->getAct());
  if (range_) range_->setText(card->atkRange);
  if (race_) race_->setText(CardVO::getCardRaceName(card->faction));
  SkillVO* gift = card->getGiftSkill();
  platform::Array* skills = card->getSkills();
  // The bound by count() protects against a layout with fewer slots than the four ordinary skills.
  for (int i = 0; i < 4 && i < skillViews_->count(); ++i) {
    SkillVO* skill = skills && i < skills->count() ? skills->at<SkillVO>(i) : nullptr;
    // The gift skill can also appear in the skill list. Skipping it leaves that slot empty and
    // avoids showing the skill twice, as it has slot 4 to itself.
    if (!skill || skill == gift) continue;
    auto* view = skillViews_->at<CardSkillView>(i);
    view->setVO(skill);
    skillNames_->at<OvText>(i)->setText(skill->sname);
    // An empty condition means the skill is unlocked. Otherwise the text names the star that
    // unlocks it: slot 0 uses "star2" and slot 3 uses "star5", hence i + 2.
    view->setOpenCondition(card->isSkillAvailable(skill)
                               ? ""
                               : platform::format(card_screens::languageText("cardSkillUnlock"),
                                                  card_screens::languageText("star" + std::to_string(i + 2))));
  }
  if (skillViews_->count() == kSkillViews && gift) {
    skillViews_->at<CardSkillView>(4)->setVO(gift);
    skillNames_->at<OvText>(4)->setText(gift->GetNameWithoutLevel());
  }
  if (score_) score_->setNumber(card->getScore());
  // The button is taken out of the row's layout as well as hidden, so that the row is arranged
  // without it. Both calls must use the same condition; showButtons does the same for the source
  // button.
  if (buttonRow_ && propertyButton_) buttonRow_->setChildIncludedInLayout(propertyButton_, card->ctype != 3, true);
  if (propertyButton_) propertyButton_->setVisible(card->ctype != 3);
}

void CardIntroducePanel::showButtons(int buttons) {
  if (!sourceButton_) return;
  // Tests one bit, so 1 shows the button, 0 hides it and other bits have no effect.
  const bool on = buttons & CardIntroduceLayer::kSourceButton;
  sourceButton_->setVisible(on);
  if (buttonRow_) buttonRow_->setChildIncludedInLayout(sourceButton_, on, true);
}

// Reacts to the end of the touch and needs a card; setVO(nullptr) therefore disables this button
// and the property button.
void CardIntroducePanel::onSourceBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !card_) return;
  CardSourcePanel* panel = CardSourcePanel::create();
  PopupManager::getInstance()->addPopup(panel, detailNode_, kPanelCardSource);
  panel->setData(card_);
}

void CardIntroducePanel::onPropertyBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded || !card_) return;
  CardPropertyPanel* panel = CardPropertyPanel::create();
  PopupManager::getInstance()->addPopup(panel, detailNode_, kPanelCardProperty);
  panel->setData(card_);
}

void CardIntroducePanel::popSkillIntroduceOnThis(CardSkillView* view) {
  // An empty slot has no skill, the cast gives null, and the layer then opens nothing.
  CardIntroduceLayer::getInstance()->showCardSkillIntroduce(dynamic_cast<SkillVO*>(view->getVO()), this);
}

void CardIntroducePanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  // The old target is dropped before the step is examined, so a step this panel does not handle
  // leaves none behind.
  guide->setTargetWidget(nullptr);
  if (step->subSeq != 1) return;
  // The step's extra data is the slot number as text: "3" points at slot 3, and text without a
  // leading number gives 0. It must name an existing slot.
  card_powerup::maskAndIndicate(getSkillView(std::atoi(step->extraData.c_str())), step);
}

// CardIntroduceLayer

CardIntroduceLayer::~CardIntroduceLayer() {
  // Clears the registration only if it is still this object, so an introducer installed later is
  // not removed.
  if (ICardIntroducer::get() == this) ICardIntroducer::set(nullptr);
}

// Unlike the three methods below, it accepts a null card and still opens the popup, with its skill
// slots emptied.
CardIntroducePanel* CardIntroduceLayer::showCardIntroduce(CardVO* card, int buttons, Widget* parent,
                                                          const PanelHideHandler& onHide) {
  if (!panel_) panel_ = platform::Ref<CardIntroducePanel>(CardIntroducePanel::create());
  if (!panel_) return nullptr;
  if (onHide) panel_->addHideHandler(onHide, 0);
  if (parent) {
    PopupManager::getInstance()->addPopup(panel_, parent, kPanelCardIntroduce);
  } else {
    ShowWindowNotificationData::post(panel_, kPanelCardIntroduce, true);
  }
  // Must follow the handover above, because setVO fills existing widgets and skips those not yet
  // built.
  panel_->setVO(card);
  panel_->showButtons(buttons);
  return panel_;
}

OvPanel* CardIntroduceLayer::showCardSkillIntroduce(SkillVO* skill, Widget* parent) {
  if (!skill) return nullptr;
  CardSkillIntroducePanel* panel = CardSkillIntroducePanel::create();
  PopupManager::getInstance()->addPopup(panel, parent, kPanelCardSkillIntroduce);
  panel->setVO(skill);
  return panel;
}

OvPanel* CardIntroduceLayer::showItemsIntroduce(ItemVO* item, Widget* parent) {
  if (!item) return nullptr;
  ItemsIntroducePanel* panel = ItemsIntroducePanel::create();
  PopupManager::getInstance()->addPopup(panel, parent, kPanelItemsIntroduce);
  panel->setVO(item);
  return panel;
}

OvPanel* CardIntroduceLayer::showMagicIntroduce(SkillVO* spell, Widget* parent, const PanelHideHandler& onHide) {
  if (!spell) return nullptr;
  MagicIntroducePanel* panel = MagicIntroducePanel::create();
  if (onHide) panel->addHideHandler(onHide, 0);
  // Opened under the skill popup's name, matching the panelName_ set in MagicIntroducePanel::init.
  PopupManager::getInstance()->addPopup(panel, parent, kPanelCardSkillIntroduce);
  panel->setVO(spell);
  return panel;
}

// Does nothing if the popup was never created or is not on screen.
void CardIntroduceLayer::hideCardIntroduce() {
  if (panel_ && panel_->isShowing()) panel_->beforeHide();
}

void CardIntroduceLayer::showCardIntroduce(platform::Object* card, bool showButtons, Widget* parent) {
  // The check matters here: the typed method would open an empty popup for null. The flag becomes
  // the button mask, true giving kSourceButton and false giving 0.
  if (auto* vo = dynamic_cast<CardVO*>(card)) showCardIntroduce(vo, showButtons ? kSourceButton : 0, parent);
}
void CardIntroduceLayer::showCardSkillIntroduce(platform::Object* skill, Widget* parent) {
  // The cast also selects the typed overload; passing the plain object on would call this same
  // method again without end. A wrong type becomes null, for which the typed method returns early.
  showCardSkillIntroduce(dynamic_cast<SkillVO*>(skill), parent);
}
void CardIntroduceLayer::showItemsIntroduce(platform::Object* item, Widget* parent) {
  showItemsIntroduce(dynamic_cast<ItemVO*>(item), parent);
}
void CardIntroduceLayer::showMagicIntroduce(platform::Object* spell, Widget* parent) {
  showMagicIntroduce(dynamic_cast<SkillVO*>(spell), parent, {});
}

// Called for its side effect: constructing the layer installs it as the kit's introducer.
void registerCardScreens() { CardIntroduceLayer::getInstance(); }
