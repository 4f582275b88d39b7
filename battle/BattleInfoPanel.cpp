/*
 * Runs the battle HUD: it binds named layout widgets to members, fills them when a battle or wave
 * begins, and turns touches into notifications. initByUI must have run before the other methods
 * have widgets to work on, and since a lookup may give null, the members are checked before use.
 * setArmyInfo then loads spells, permissions, trophy and spell power, and the buttons and casts
 * change that state until the next call. Opening the spell panel by its button and choosing a
 * spell both need operability_, which the owner switches through setOperability.
 */
#include "battle/BattleInfoPanel.h"

#include "app/GameNotificationManager.h"
#include "app/base/GameConfig.h"
#include "app/base/StaticData.h"
#include "battle/ArmyInfomationPanel.h"
#include "battle/BattleMagicLIR.h"
#include "battle/BattleUtil.h"
#include "data/GameModel.h"
#include "kit/AutoIndentLayout.h"
#include "kit/ItemView.h"
#include "kit/OvButton.h"
#include "kit/OvPageView.h"
#include "kit/OvText.h"
#include "kit/OvUIBitmapNumber.h"
#include "kit/PageIndicator.h"
#include "kit/UILoadingBarProxy.h"
#include "platform/Action.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/guide/GuideManager.h"

using platform::Point;
using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// The tutorial's pause tags the HUD answers for.
constexpr int kGuideWaitForUnit = 2;        // auto-fight would play past the step
constexpr int kGuideWaitForMagicPanel = 8;  // resumed once the spell panel is open
constexpr int kTrophyGap = 10;
constexpr int kPageIndicatorGap = 10;
constexpr int kFlyingIconZOrder = 100;
// Used for both legs of the flight, the fade-in and then the move, so a drop is counted two
// seconds after it appears.
constexpr float kFlyInSeconds = 1;

void post(const char* name, platform::Object* payload = nullptr) {
  platform::NotificationCenter::getInstance()->postNotification(name, payload);
}

void toast(const char* key) { GameNotificationManager::getInstance()->Warning(key, true); }

// Just the exact string "true" switches this on; "1" or "True" leaves it off. It gates both the
// speed-up and the return to normal speed, so when it is off auto-fight leaves the battle speed
// alone.
bool speedsUpWhenAutoFight() { return DynamicConfig::getInstance()->stringFromKey("speedUpWhenAutoFight") == "true"; }

// Gives the guide only if one exists and is paused at this very tag, so a caller can use the
// result both as the condition and as the object to resume.
GuideManager* guideWaitingFor(int tag) {
  GuideManager* guide = GuideManager::getExistingInstance();
  return guide && guide->getPauseTag() == tag ? guide : nullptr;
}

}  // namespace

// initByUI runs only after the base init has succeeded, and a false from either makes the whole
// creation fail.
BattleInfoPanel* BattleInfoPanel::create(Widget* layout) {
  if (!layout) return nullptr;
  return platform::initializeNew(new BattleInfoPanel(),
                                 [&](BattleInfoPanel& panel) { return panel.init() && panel.initByUI(layout); });
}

// A null tree needs no check here, because the other overload turns it into a null panel. The
// handler can be set after the build since nothing calls it before the retreat button is touched.
BattleInfoPanel* BattleInfoPanel::create(const platform::Callback<void()>& fallbackHandler) {
  BattleInfoPanel* panel = create(platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile));
  if (panel) panel->setFallbackHandler(fallbackHandler);
  return panel;
}

BattleInfoPanel::~BattleInfoPanel() = default;

// Looks up the widgets by their layout names, wraps some of them in richer controls and attaches
// the touch handlers. A missing widget leaves its member null and the build goes on, so the result
// is true even for a partial layout. Wrappers take over the name of the widget they were made
// from, so a lookup by name still has something to find.
bool BattleInfoPanel::initByUI(Widget* layout) {
  addChild(layout);
  setSize(layout->getSize());

  if (Widget* round = layout->requireChild<Widget>("RoundTF")) {
    // At most one of roundTF_ and roundLabel_ ends up set, and setRound writes to whichever
    // exists.
    roundTF_ = OvUIBitmapNumber::create(round, DynamicConfig::getInstance()->stringFromKey("BattleRoundNumberName"));
    // Without its digits the round still shows, in the layout's own text.
    if (roundTF_) {
      roundTF_->setName("RoundTF");
    } else {
      roundLabel_ = dynamic_cast<OvText*>(round);
    }
  }
  progressTF_ = layout->requireChild<OvText>("BattleProgress");
  const auto button = [&](const char* name, void (BattleInfoPanel::*handler)(platform::Object*, TouchEventType)) {
    auto* found = layout->requireChild<OvButton>(name);
    if (found) found->addTouchEventListener({this, handler});
    return found;
  };
  pauseButton_ = button("PauseButton", &BattleInfoPanel::onPauseBtnClick);
  autoFightButton_ = button("AutofightButton", &BattleInfoPanel::onAutoFightBtnClick);
  cancelAutoButton_ = button("CancelAuto", &BattleInfoPanel::onCancelAutoFightBtnClick);
  resultButton_ = button("ResultButton", &BattleInfoPanel::onResultBtnClick);
  magicButton_ = button("MagicButton", &BattleInfoPanel::onMagicBtnClick);

  magicPanel_ = layout->requireChild<Widget>("MagicPanel");
  if (magicPanel_) {
    // The resting place in the layout is the closed position. It has to be read before the panel
    // first moves, because openMagicPanel returns to this height on closing.
    magicPanelClosedY_ = magicPanel_->getPosition().y;
    if (Widget* list = magicPanel_->requireChild<Widget>("MagicList")) {
      magicList_ = PageTileList::create(BattleMagicLIR::create(), kMagicsPerPage, list);
    }
    if (magicList_) {
      magicList_->setName("MagicList");
      magicList_->setListElemEventHandler({this, &BattleInfoPanel::onMagicSelected}, BattleMagicLIR::kSelectEvent);
      // An empty array stands in until setArmyInfo brings the spells.
      magicList_->setDataProvider(platform::Array::create());
      // The indicator is optional: without it the list still works, merely with no page dots.
      if (Widget* dot = magicPanel_->getChildByName("PageIndicator")) {
        pageIndicator_ = PageIndicator::create(dot, kPageIndicatorGap);
        if (pageIndicator_) {
          pageIndicator_->setName("PageIndicator");
          magicList_->bindPageIndicator(pageIndicator_);
        }
      }
    }
    if (Widget* bar = magicPanel_->requireChild<Widget>("MagicBar")) {
      magicBar_ = UILoadingBarProxy::create(bar, kMagicPanelSeconds);
    }
  }

  blackBG_ = layout->requireChild<Widget>("BlackBG");
  if (blackBG_) {
    blackBG_->setVisible(false);
    blackBG_->addTouchEventListener({this, &BattleInfoPanel::onBlackBGClick});
  }
  operationTime_ = layout->requireChild<OvText>("OperationTime");
  if (operationTime_) operationTime_->setVisible(false);
  // The overlay is built hidden and shown from the pause panel's army button.
  if (Widget* overlay = layout->requireChild<Widget>("ArmyInfoPanel")) {
    armyInfoPanel_ = ArmyInfomationPanel::create(overlay);
    if (armyInfoPanel_) {
      armyInfoPanel_->setName("ArmyInfoPanel");
      armyInfoPanel_->setVisible(false);
    }
  }

  if (Widget* trophies = layout->requireChild<Widget>("TrophiesPanel")) {
    stoneContainer_ = trophies->requireChild<Widget>("stoneContainer");
    cardContainer_ = trophies->requireChild<Widget>("cardContainer");
    magicContainer_ = trophies->requireChild<Widget>("magicContainer");
    trophiesPanel_ = AutoIndentLayout::create(IndentDirection::kRow, kTrophyGap, trophies);
    if (trophiesPanel_) trophiesPanel_->setName("TrophiesPanel");
  }

  pausePanel_ = layout->requireChild<Widget>("PausePanel");
  if (pausePanel_) {
    pausePanel_->setVisible(false);
    const auto pauseButton = [&](const char* name,
                                 void (BattleInfoPanel::*handler)(platform::Object*, TouchEventType)) {
      if (auto* found = pausePanel_->requireChild<OvButton>(name)) found->addTouchEventListener({this, handler});
    };
    pauseButton("ArmyInfoBtn", &BattleInfoPanel::onArmyInfoBtnClick);
    pauseButton("FallbackBtn", &BattleInfoPanel::onFallbackBtnClick);
    pauseButton("ResumeBtn", &BattleInfoPanel::onResumeBtnClick);
  }

  // Puts the buttons and the flag into the manual-play state, so it has to come after the button
  // lookups above.
  stopAutoFight();
  return true;
}

// Loads a battle or wave into the HUD. It can be called repeatedly: the spell list is replaced,
// the spell power refilled and the spell panel closed on each call. The permissions are stored
// every time, but the buttons follow them at once only when resetButtons is set.
void BattleInfoPanel::setArmyInfo(platform::Array* cards, platform::Array* spells, bool autoAllowed, bool resultAllowed,
                                  ObjectType trophy, int trophyCount, bool resetButtons, const std::string& progress,
                                  bool pauseAllowed) {
  if (armyInfoPanel_) armyInfoPanel_->setArmy(cards, spells);
  savedBattleSpeed_ = GameModel::getInstance()->getBattleSpeed();
  if (magicList_) {
    // A list of our own: casting takes spells out of it.
    platform::Array* shown = platform::Array::create();
    if (spells) {
      for (const auto& spell : *spells) shown->add(spell.get());
    }
    magicList_->setDataProvider(shown);
  }
  autoAllowed_ = autoAllowed;
  resultAllowed_ = resultAllowed;
  if (resetButtons) resetButtonStatus();

  // Shows the counter of the one trophy kind in play and hides the others. With kObjectCard and a
  // count of 3, the card container appears with "3" while the stone and magic containers vanish
  // and give up their place in the row. A kind outside the table hides all three.
  const std::pair<ObjectType, Widget*> containers[] = {
      {kObjectStone, stoneContainer_}, {kObjectCard, cardContainer_}, {kObjectMagic, magicContainer_}};
  for (const auto& [kind, container] : containers) {
    if (!container) continue;
    if (trophiesPanel_) trophiesPanel_->setChildIncludedInLayout(container, kind == trophy, false);
    container->setVisible(kind == trophy);
    if (kind == trophy) {
      if (OvText* count = getTrophiesTF(kind)) count->setText(std::to_string(trophyCount));
    }
  }
  // One layout pass after the loop, when the visibility of every container is settled.
  if (trophiesPanel_) trophiesPanel_->layoutChildren();

  if (progressTF_) progressTF_->setText(progress);
  openMagicPanel(false, false);
  leftMagicPower_ = GameConfig::getInstance()->battleBarMaximum;
  if (magicBar_) {
    magicBar_->setMaximum(static_cast<float>(leftMagicPower_), true);
    magicBar_->setValue(static_cast<float>(leftMagicPower_), true);
  }
  // The tag carries the pause permission to activeAllButtons, which reads it the next time the
  // buttons are enabled. Setting it changes nothing on the button by itself.
  if (pauseButton_) pauseButton_->setTag(pauseAllowed ? 1 : 0);
}

void BattleInfoPanel::setRound(int round) {
  round_ = round;
  if (roundTF_) roundTF_->setNumber(round);
  if (roundLabel_) roundLabel_->setText(std::to_string(round));
}

void BattleInfoPanel::setLeftTime(int seconds) {
  if (operationTime_) operationTime_->setText(std::to_string(seconds));
}

void BattleInfoPanel::cardDead(const std::string& instanceId) {
  if (armyInfoPanel_) armyInfoPanel_->setCardDead(instanceId, true);
}

// Charges one point of power per cast, whatever the spell, and takes one use off the matching list
// entry. With no power left it warns and changes neither. The number and the bar must go down
// together, as setArmyInfo sets both to the same maximum.
void BattleInfoPanel::onMagicCasted(const std::string& code) {
  if (leftMagicPower_ < 1) {
    toast("castMagicWhenNoPowerLeft");
    return;
  }
  --leftMagicPower_;
  if (magicBar_) magicBar_->addValue(-1, true, true);
  platform::Array* spells = magicList_ ? magicList_->getDataProvider() : nullptr;
  if (!spells) return;
  for (const auto& object : *spells) {
    auto* spell = dynamic_cast<SkillVO*>(object.get());
    if (!spell || spell->subid != code) continue;
    --spell->count;
    if (spell->count <= 0) {
      // Removing an entry changes the array being walked, so the loop must not go on afterwards;
      // the return below sees to that.
      magicList_->removeItem(spell);
    } else {
      magicList_->refresh();
    }
    return;
  }
}

// Null also when the list has no cells yet or the first one is of another class.
BattleMagicLIR* BattleInfoPanel::getFirstMagicIR() const {
  if (!magicList_) return nullptr;
  const std::vector<OvListItemRender*> cells = magicList_->getCells();
  return cells.empty() ? nullptr : dynamic_cast<BattleMagicLIR*>(cells.front());
}

OvText* BattleInfoPanel::getTrophiesTF(ObjectType type) const {
  Widget* container = nullptr;
  switch (type) {
    case kObjectStone: container = stoneContainer_; break;
    case kObjectCard: container = cardContainer_; break;
    case kObjectMagic: container = magicContainer_; break;
    default: break;
  }
  return container ? container->getChild<OvText>("numTF") : nullptr;
}

// Puts an icon for the drop over the HUD and lets it fly to its counter. The number is not raised
// here but in onGainItemArrived, when the flight ends. An item whose kind has no counter is logged
// and dropped.
void BattleInfoPanel::gainItem(ItemVO* item, Point worldPoint) {
  if (!item) return;
  OvText* counter = getTrophiesTF(static_cast<ObjectType>(item->getObjectType()));
  if (!counter) {
    platform::logError("BattleInfoPanel::gainItem can`t find matched TF!!");
    return;
  }
  ItemIcon* icon = ItemIcon::create();
  icon->setItemType(item->getObjectType());
  // The item travels with the icon, which is how onGainItemArrived learns what to count.
  icon->setUserObject(item);
  icon->setPosition(convertToNodeSpace(worldPoint));
  icon->setOpacity(0);
  addChild(icon, kFlyingIconZOrder);
  // The counter sits deep in the layout while the icon is a direct child of this panel, so the two
  // share no coordinates. The centre is taken in world space and converted: a box starting at x
  // 100 and 40 wide gives 120 before conversion.
  const platform::Rect box = counter->getWorldBoundingBox();
  const Point target = convertToNodeSpace({box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
  const float iconHeight = icon->getContentSize().height;
  // Shrinks or grows the icon to the counter's height, so an icon 80 high over a text 20 high ends
  // at 0.25. An icon without height keeps a scale of 1 and avoids a division by zero.
  const float scale = iconHeight > 0 ? box.size.height / iconHeight : 1;
  namespace action = platform::action;
  icon->runAction(action::sequence(
      {action::fadeIn(kFlyInSeconds),
       action::spawn({action::moveTo(kFlyInSeconds, target), action::fadeOut(kFlyInSeconds),
                      action::scaleTo(kFlyInSeconds, scale)}),
       action::call(platform::Callback<void(platform::Node*)>{this, &BattleInfoPanel::onGainItemArrived})}));
}

void BattleInfoPanel::onGainItemArrived(platform::Node* icon) {
  if (!icon) return;
  // Holds the icon, and with it the item, until this method returns, since removal from the parent
  // may drop the last other reference.
  const platform::Ref<platform::Node> keep{icon};
  if (auto* item = dynamic_cast<ItemVO*>(icon->getUserObject())) {
    if (OvText* counter = getTrophiesTF(static_cast<ObjectType>(item->getObjectType()))) {
      // The label's text is itself the running total, with no separate number behind it. "3" plus
      // an item with a count of 2 becomes "5", and several icons in flight add up in whatever
      // order they land.
      counter->setText(std::to_string(platform::parseInt(counter->getText()) + item->getCount()));
    }
  }
  icon->removeFromParent();
}

// Counterpart of disableAllButtons. The pause button is the exception: with tag 0 it is disabled
// even here, so a battle that forbids pausing keeps it off.
void BattleInfoPanel::activeAllButtons() {
  for (OvButton* button : {autoFightButton_, resultButton_, cancelAutoButton_, magicButton_}) {
    if (button) button->active();
  }
  if (pauseButton_) {
    if (pauseButton_->getTag() != 0) {
      pauseButton_->active();
    } else {
      pauseButton_->disable();
    }
  }
}

void BattleInfoPanel::disableAllButtons() {
  for (OvButton* button : {autoFightButton_, resultButton_, cancelAutoButton_, magicButton_, pauseButton_}) {
    if (button) button->disable();
  }
}

// Auto-fight takes precedence: if both are allowed only its button shows, and the result button
// appears when results are allowed but auto-fight is not. The cancel button is left as it is.
void BattleInfoPanel::resetButtonStatus() {
  if (autoFightButton_) autoFightButton_->setVisible(autoAllowed_);
  if (resultButton_) resultButton_->setVisible(!autoAllowed_ && resultAllowed_);
}

// The auto-fight button gives way to exactly one other: the result button if skipping to the
// result is allowed, otherwise the cancel button.
void BattleInfoPanel::startAutoFight() {
  autoFight_ = true;
  if (autoFightButton_) autoFightButton_->setVisible(false);
  if (resultButton_) resultButton_->setVisible(resultAllowed_);
  if (cancelAutoButton_) cancelAutoButton_->setVisible(!resultAllowed_);
  if (speedsUpWhenAutoFight()) setBattleSpeed(DynamicConfig::getInstance()->floatFromKey("autoFightSpeed"));
}

void BattleInfoPanel::stopAutoFight() {
  autoFight_ = false;
  if (autoFightButton_) autoFightButton_->setVisible(true);
  if (cancelAutoButton_) cancelAutoButton_->setVisible(false);
  if (resultButton_) resultButton_->setVisible(false);
  if (speedsUpWhenAutoFight()) setBattleSpeed(1.0f);
}

void BattleInfoPanel::setBattleSpeed(float speed) { GameModel::getInstance()->setBattleSpeed(speed); }

// Slides the spell panel between its layout height and y 0, with the dimming behind it. The flag
// changes before the animation ends, so isMagicPanelOpen tells where the panel is heading, and a
// second request for the same state does nothing, even one without animation.
void BattleInfoPanel::openMagicPanel(bool open, bool animated) {
  if (open == magicPanelOpen_) return;
  magicPanelOpen_ = open;
  if (!magicPanel_) return;
  const Point target{magicPanel_->getPosition().x, open ? 0 : magicPanelClosedY_};
  // A slide or fade still under way would pull against the new one, and the pending hide of a
  // closing background could blank one that has just reopened.
  magicPanel_->stopAllActions();
  if (blackBG_) blackBG_->stopAllActions();
  namespace action = platform::action;
  if (!animated) {
    magicPanel_->setPosition(target);
    if (blackBG_) {
      blackBG_->setVisible(open);
      blackBG_->setTouchEnabled(open);
      blackBG_->setOpacity(open ? kDimOpacity : 0);
    }
    return;
  }
  magicPanel_->runAction(action::sequence({action::easeBackOut(action::moveTo(kMagicPanelSeconds, target)),
                                           action::call({this, &BattleInfoPanel::onMagicPanelOpen})}));
  if (!blackBG_) return;
  if (open) {
    blackBG_->setVisible(true);
    blackBG_->setTouchEnabled(true);
    blackBG_->setOpacity(0);
    blackBG_->runAction(action::fadeTo(kMagicPanelSeconds, kDimOpacity));
  } else {
    // Closing, it no longer stands in the way of touches.
    blackBG_->setTouchEnabled(false);
    // Hidden only after the fade, so the dimming does not vanish in one step.
    blackBG_->runAction(action::sequence({action::fadeOut(kMagicPanelSeconds), action::hide()}));
  }
}

// Runs at the end of a closing slide too, hence the check of the flag. Opening without animation
// does not come through here and so does not resume the guide.
void BattleInfoPanel::onMagicPanelOpen() {
  if (!magicPanelOpen_) return;
  if (GuideManager* guide = guideWaitingFor(kGuideWaitForMagicPanel)) guide->resume(-1);
}

// The permissions, the spell list and the spell power are not touched; they last until the next
// setArmyInfo. Clearing operability_ keeps spells from being chosen until the owner grants it
// again.
void BattleInfoPanel::reset(bool stopAuto) {
  for (ObjectType kind : {kObjectStone, kObjectCard, kObjectMagic}) {
    if (OvText* counter = getTrophiesTF(kind)) counter->setText("");
  }
  operability_ = false;
  if (armyInfoPanel_) armyInfoPanel_->clear();
  setRound(1);
  openMagicPanel(false, false);
  if (stopAuto) stopAutoFight();
}

// Buttons.

void BattleInfoPanel::onMagicBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  if (!BattleUtil::canUseMagic(battleType_)) {
    toast("cantCastMagicDuringThisTypeOfBattle");
  } else if (!operability_) {
    toast("cantCastMagicDuringFighting");
  } else {
    openMagicPanel(!magicPanelOpen_, true);
  }
}

void BattleInfoPanel::onBlackBGClick(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) openMagicPanel(false, true);
}

void BattleInfoPanel::onMagicSelected(OvListItemRender* cell) {
  auto* spell = cell ? dynamic_cast<SkillVO*>(cell->getData()) : nullptr;
  if (!spell) return;
  if (!operability_) {
    toast("itsNotYourTurnNow");
  } else if (leftMagicPower_ < 1) {
    toast("noEnoughMagicPower");
  } else {
    // Keeps the spell alive while observers run, as one of them may cast it and take its last use
    // out of the list.
    const platform::Ref<SkillVO> chosen{spell};
    post(kChooseMagicNotification, spell);
    openMagicPanel(false, true);
  }
}

void BattleInfoPanel::onAutoFightBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // Refused while the tutorial waits for a unit.
  if (guideWaitingFor(kGuideWaitForUnit)) {
    toast("cantUseAutoFightDuringGuide");
    return;
  }
  // The state changes before the notification goes out, so an observer that asks isAutoFight
  // already gets true. Cancelling follows the same order.
  startAutoFight();
  openMagicPanel(false, true);
  post(kAutoFightNotification);
}

void BattleInfoPanel::onCancelAutoFightBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  stopAutoFight();
  openMagicPanel(false, true);
  post(kCancelAutoFightNotification);
}

void BattleInfoPanel::onResultBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  openMagicPanel(false, true);
  post(kShowResultNotification);
}

void BattleInfoPanel::onPauseBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  post(kPauseBattleNotification, platform::Boolean::create(true));
  if (pausePanel_) pausePanel_->setVisible(true);
  // No animation, so an open spell panel does not slide about behind the pause panel.
  openMagicPanel(false, false);
}

void BattleInfoPanel::onResumeBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  post(kPauseBattleNotification, platform::Boolean::create(false));
  if (pausePanel_) pausePanel_->setVisible(false);
}

void BattleInfoPanel::onArmyInfoBtnClick(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded && armyInfoPanel_) armyInfoPanel_->setVisible(true);
}

void BattleInfoPanel::onFallbackBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  if (pausePanel_) pausePanel_->setVisible(false);
  // Comes last because the handler may tear down the battle, and this panel with it. No resume
  // notification is posted on this path.
  fallbackHandler_();
}
