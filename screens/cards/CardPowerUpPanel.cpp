/*
 * Runs the power-up hub for one card, with five pages behind a tab bar. A tab choice goes from the
 * bar to onButtonBarChange, which may refuse it, then to the view stack, and onViewChanged hands
 * the card to the page that comes up. Bar, stack and subPanels_ share one index, so their order
 * must stay that of the Tab enum. The upgrade and quality pages report back through handlers that
 * swap the hub between those two tabs.
 */
#include "screens/cards/CardPowerUpPanel.h"

#include <cstdlib>

#include "data/CardFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/ViewUpdate.h"
#include "kit/OvButton.h"
#include "kit/OvViewStack.h"
#include "kit/ResourceBar2.h"
#include "kit/ToggleButtonBar.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardEvolutionPanel.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/cards/CardQualityPromotePanel.h"
#include "screens/cards/CardReincarnationPanel.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/cards/CardSkillUpPanel.h"
#include "screens/cards/CardUpgradePanel.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"

using platform::ui::Widget;

namespace {

// Entry i is the button of tab i, so "StarButton" at 2 belongs to kStarTab; reordering the names
// would open the wrong pages.
constexpr const char* kTabButtons[CardPowerUpPanel::kTabCount] = {"QHButton", "SkillButton", "StarButton", "PZButton",
                                                                  "ZS_Button"};

}  // namespace

CardPowerUpPanel* CardPowerUpPanel::create(CardVO* card) { return platform::makeInitialized<CardPowerUpPanel>(card); }

CardPowerUpPanel::~CardPowerUpPanel() = default;

bool CardPowerUpPanel::init(CardVO* card) {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelCardPowerUp;
  setComponentName("CardPowerUpPanel");
  // Stored directly, since setCard ignores calls until the panel is initialised; initPanel passes
  // it on at its end.
  card_ = card;
  return true;
}

bool CardPowerUpPanel::canShow() {
  PlayerVO* player = GameModel::getInstance()->getPlayer();
  // One function, the skill level-up, gates the whole hub, not just its own tab. A refusal is
  // explained to the player by a toast.
  if (player->isGameFuctionAvailable(GameFuction::kCardSkillLevelup)) return true;
  card_screens::toast(player->getGameFuctionUnavailableWarning(GameFuction::kCardSkillLevelup));
  return false;
}

void CardPowerUpPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  closeButton_ = layout->requireChild<OvButton>("CloseButton");
  if (closeButton_) closeButton_->addTouchEventListener({this, &CardPowerUpPanel::onCloseBtnClicked});
  if (Widget* bar = layout->getChildByName("ResourceBar")) ResourceBar2::create(bar);

  CardUpgradePanel* upgrade = CardUpgradePanel::create();
  upgrade->setCanQualityBePromotedHandler({this, &CardPowerUpPanel::upgradeFinishHandler});
  CardQualityPromotePanel* quality = CardQualityPromotePanel::create();
  quality->setQualityRemoteFinishHandler({this, &CardPowerUpPanel::qualityRemoteFinishHandler});
  // The order of this list gives each page its index: upgrade 0, skill 1, evolution 2, quality 3,
  // reincarnation 4.
  for (CardPowerUpSubPanel* panel :
       std::initializer_list<CardPowerUpSubPanel*>{upgrade, CardSkillUpPanel::create(), CardEvolutionPanel::create(),
                                                   quality, CardReincarnationPanel::create()}) {
    subPanels_->add(panel);
  }
  if (Widget* placeholder = layout->requireChild<Widget>("ViewStack")) {
    stack_ = OvViewStack::create(placeholder);
    for (int i = 0; stack_ && i < subPanels_->count(); ++i) stack_->addView(subPanels_->at<CardPowerUpSubPanel>(i));
    // Set after the views are added, so onViewChanged hears only of later changes.
    if (stack_) stack_->viewChangedHandler = {this, &CardPowerUpPanel::onViewChanged};
  }
  if (Widget* placeholder = layout->requireChild<Widget>("buttonpanel")) {
    tabs_ = ToggleButtonBar::create(placeholder);
    for (int i = 0; tabs_ && i < kTabCount; ++i) {
      // A button that is not found is skipped, so the bar's indices agree with Tab only when the
      // layout holds all five names.
      if (auto* button = tabs_->requireChild<OvButton>(kTabButtons[i])) tabs_->addButton(button, false);
    }
    if (tabs_) tabs_->setSelectedHandler({this, &CardPowerUpPanel::onButtonBarChange});
  }
  // Comes last because it changes tab buttons and red points, which need tabs_ to be built.
  setCard(card_);
}

CardPowerUpSubPanel* CardPowerUpPanel::getSubPanel(int index) const {
  return index >= 0 && index < subPanels_->count() ? subPanels_->at<CardPowerUpSubPanel>(index) : nullptr;
}

// Updates the tabs only: the page on show receives the new card at the next view change, through
// onViewChanged. A null card is stored, but the tabs stay as they were.
void CardPowerUpPanel::setCard(CardVO* card) {
  if (!isInitialized()) return;
  card_ = card;
  if (!card) return;
  showUpgradePanel(!CardFunction::canCardQualityBePromoted(card));
  redPointUpdate();
}

void CardPowerUpPanel::showUpgradePanel(bool show) {
  // Recorded even when there is no tab bar, so isUpgradeTabShown reports the last request.
  upgradeTabShown_ = show;
  if (OvButton* button = tabs_ ? tabs_->getButtonAt(kUpgradeTab) : nullptr) {
    button->setVisible(show);
    button->setTouchEnabled(show);
  }
}

void CardPowerUpPanel::onFirstShow() {
  OvPanel::onFirstShow();
  const bool toQuality =
      card_ && !CardFunction::canCardBeUpgraded(card_) && CardFunction::canCardQualityBePromoted(card_);
  // The quality tab opens first only for a card that has no upgrade left and can be promoted;
  // without a card the upgrade tab is chosen.
  selectTab(toQuality ? kQualityTab : kUpgradeTab);
  registerGuideComponent();
}

void CardPowerUpPanel::selectTab(int index) {
  // Goes through the bar and not straight to the stack, so that the chosen button and the page
  // stay in step.
  if (tabs_) tabs_->setSelectedIndex(index, true);
}

// Returns whether the page was changed. With ctype 2, tab 2 or 4 gives a toast and false, while
// tab 3 goes on to the stack; a missing card is refused the same two tabs.
bool CardPowerUpPanel::onButtonBarChange(OvButton* /*button*/, int index) {
  if ((index == kStarTab || index == kReincarnationTab) && (!card_ || card_->ctype != 1)) {
    card_screens::toast(card_screens::languageText("monsterCardCantEvolutionNoti"));
    return false;
  }
  return stack_ && stack_->setSelectedIndex(index);
}

void CardPowerUpPanel::onViewChanged(ViewStackPanel* view) {
  if (auto* panel = dynamic_cast<CardPowerUpSubPanel*>(view)) panel->setCard(card_);
}

// The upgrade tab is hidden before the hub moves to quality promotion; qualityRemoteFinishHandler
// does the reverse and brings it back.
void CardPowerUpPanel::upgradeFinishHandler() {
  showUpgradePanel(false);
  selectTab(kQualityTab);
}

void CardPowerUpPanel::qualityRemoteFinishHandler() {
  showUpgradePanel(true);
  selectTab(kUpgradeTab);
}

// Serves both as the notification callback and as a direct call from setCard, hence the unused
// argument with a default. The upgrade and skill tabs have no rule here and are always cleared.
void CardPowerUpPanel::redPointUpdate(platform::Object* /*code*/) {
  if (!tabs_ || !card_) return;
  tabs_->updateRedPointAtIndex(kUpgradeTab, false);
  tabs_->updateRedPointAtIndex(kSkillTab, false);
  tabs_->updateRedPointAtIndex(kQualityTab, card_powerup::qualityRedPoint(card_));
  tabs_->updateRedPointAtIndex(kStarTab, card_powerup::starRedPoint(card_));
  tabs_->updateRedPointAtIndex(kReincarnationTab, card_powerup::reincarnationRedPoint(card_));
}

void CardPowerUpPanel::onEnter() {
  OvPanel::onEnter();
  platform::NotificationCenter::getInstance()->addObserver({this, &CardPowerUpPanel::redPointUpdate},
                                                           kUpdateViewNotification);
}

void CardPowerUpPanel::onExit() {
  // Undoes the registration made in onEnter; the two must stay paired so that no notification
  // reaches a panel that has left the screen.
  platform::NotificationCenter::getInstance()->removeObserver(this, kUpdateViewNotification);
  PanelWatcher::getInstance()->markDataUpdated("CardUp");
  OvPanel::onExit();
}

void CardPowerUpPanel::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  // Drops the target of the previous step first, as the first sub-step returns without setting
  // one.
  guide->setTargetWidget(nullptr);
  // Holds a tab index for sub-steps 1 and 2: with "3", sub-step 1 switches to the quality tab and
  // moves on at once, while sub-step 2 points at that tab's button. Text that is not a number
  // gives 0, the upgrade tab.
  const int extra = std::atoi(step->extraData.c_str());
  Widget* target = nullptr;
  if (step->subSeq == 1) {
    selectTab(extra);
    guide->nextStep(-1);
    return;
  }
  if (step->subSeq == 2 && tabs_) target = tabs_->getButtonAt(extra);
  if (step->subSeq == 3) target = closeButton_;
  card_powerup::maskAndIndicate(target, step);
}
