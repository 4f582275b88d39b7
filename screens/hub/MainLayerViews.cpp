/*
 * Refreshes what the hub shows and carries out the tutorial steps that take place on it. A view
 * code comes in through updateView, which reads the player's data or a reminder flag and writes
 * the result to a label, a red point or a button's place in its strip. handleUpdateViewNoti passes
 * on codes that arrive as notifications, and updateAllView runs a fixed list of them. The magic
 * store also has a countdown, whose end leads back into updateView. guideProcess takes a tutorial
 * step and points at a hub button, moves on at once or makes the guide wait.
 */
#include "app/Alert.h"
#include "app/PopupManager.h"
#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "data/CardFunction.h"
#include "data/CardVO.h"
#include "data/GameModel.h"
#include "data/GoodsVO.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/PlayersItemFunction.h"
#include "data/RemindFunction.h"
#include "data/ViewUpdate.h"
#include "data/tables/DataManager.h"
#include "kit/AutoIndentLayout.h"
#include "kit/OvTimer.h"
#include "kit/OvUIBitmapNumber.h"
#include "kit/RGBALayout.h"
#include "platform/Action.h"
#include "platform/Log.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "screens/cards/CardPowerUpRules.h"
#include "screens/guide/GuideData.h"
#include "screens/guide/GuideManager.h"
#include "screens/hub/MainLayer.h"
#include "screens/modes/ModeScreens.h"
#include "screens/modes/SmallPointLayer.h"

namespace act = platform::action;
using platform::ui::Widget;

namespace {

constexpr int kStoreGlowMinFriendship = 15;
constexpr int kGuideHubAlertButtons = 1;
// The codes updateAllView runs, in this order, as raw numbers of the cases in updateView. A new
// case has to be added here as well if a full refresh should cover it.
constexpr int kAllViewCodes[] = {9,  10, 33, 34, 11, 12, 13, 0,  1,  3,  4,  5,  15,
                                 17, 20, 24, 25, 26, 27, 29, 30, 31, 32, 35, 36, 46};

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }
bool flag(int code) { return RemindFunction::getInstance()->getFlag(code); }

// Compares the player's level with the opening level in the data tables; it does not go through
// isGameFuctionAvailable, which the strip buttons use.
bool levelReaches(GameFuction function) {
  return player()->getLevel() >= DataManager::getInstance()->getFunctionOpenLevel(function);
}

// Tries each widget type that can hold text. A null widget or one of another type fails all three
// casts and is left alone, so callers can pass the result of widget() untested.
void setText(Widget* widget, const std::string& text) {
  if (auto* label = dynamic_cast<platform::ui::Label*>(widget)) label->setText(text);
  if (auto* label = dynamic_cast<platform::ui::LabelBMFont*>(widget)) label->setText(text.c_str());
  if (auto* number = dynamic_cast<OvUIBitmapNumber*>(widget)) number->setText(text);
}

}  // namespace

// Puts a button into the layout of its strip or takes it out. The button must be a child of that
// very strip: with a wrong strip number, or an unknown name, nothing happens.
void MainLayer::include(int strip, const char* name, bool included) {
  AutoIndentLayout* layout = getStrip(strip);
  Widget* button = getButtonWidget(name);
  if (layout && button && button->getParent() == layout) layout->setChildIncludedInLayout(button, included, true);
}

void MainLayer::showWidget(const char* name, bool visible) {
  if (Widget* found = widget(name)) found->setVisible(visible);
}

// The code has to arrive boxed as a platform::Integer; any other object, or null, is ignored.
void MainLayer::handleUpdateViewNoti(platform::Object* code) {
  if (auto* value = dynamic_cast<platform::Integer*>(code)) updateView(value->getValue());
}

// The nickname has no view code of its own here, so it is written separately after the codes.
void MainLayer::updateAllView() {
  for (int code : kAllViewCodes) updateView(code);
  setText(widget("PlayerNameTF"), player()->nickname);
}

// Each case rereads the current state instead of taking a value from the caller, so the same code
// may be sent repeatedly. Codes without a case are ignored.
void MainLayer::updateView(int code) {
  PlayerVO* me = player();
  switch (code) {
    case kViewUpdateAP:
      setText(widget("PlayerAPTF"), std::to_string(me->getAP()) + "/" + std::to_string(me->getMaxAP()));
      break;
    case kViewUpdateGold: setText(widget("PlayerGoldTF"), std::to_string(me->getGold())); break;
    case kViewUpdateDiamond: setText(widget("PlayerDiamondTF"), std::to_string(me->getDiamond())); break;
    // The buff list may be null as well as empty; either takes the button out of the strip.
    case kViewUpdateGoodsBuff: include(1, "buffbutton", me->getGoodsBuffs() && !me->getGoodsBuffs()->empty()); break;
    case kViewUpdateFriendshipPoint:
    // kViewUpdateAll refreshes just the store light, like the friendship code; the full refresh is
    // updateAllView.
    case kViewUpdateAll:
      if (Widget* light = widget("StoreButtonLight")) {
        // The old blinking is stopped first, because this case can run again while the light is on
        // and the endless fades would pile up. With 14 friendship points and no stone the light
        // goes out; 15 points, or a single stone, light it.
        light->stopAllActions();
        const bool glow = me->getFP() >= kStoreGlowMinFriendship || me->getStone() >= 1;
        light->setVisible(glow);
        if (glow) light->runAction(act::repeatForever(act::sequence({act::fadeIn(1), act::fadeOut(1)})));
      }
      break;
    case kViewUpdateMail: include(1, "mailButton", flag(kViewUpdateMail)); break;
    case kViewUpdateReward: include(1, "rewardButton", flag(kViewUpdateReward)); break;
    case kViewUpdateDailyTask: showWidget("taskRemind", flag(kViewUpdateDailyTask)); break;
    case kViewUpdateLevel:
      setText(widget("PlayerLevelTF"), std::to_string(me->getLevel()));
      for (const char* label : {"towerLabel", "storeLabel", "rankLabel"}) {
        if (Widget* text = widget(label)) text->setBright(true);
      }
      include(0, "DailyTaskButton", me->isGameFuctionAvailable(GameFuction::kTask));
      include(0, "turnCardButton", me->isGameFuctionAvailable(GameFuction::kDemon));
      include(0, "activityButton", me->isGameFuctionAvailable(GameFuction::kFuli));
      break;
    case kViewUpdateVIPLevel:
      setText(widget("vipLevel"), std::to_string(me->getVIPLevel()));
      // The first charge button stays in the strip for as long as the VIP experience is exactly 0.
      include(2, "FirstChargeButton", me->getVIPEXP() == 0);
      // This can just add the button. Taking it out is left to updateMagicStore, which knows the
      // deadline.
      if (me->isAlwaysShowMagicStore()) include(2, "BuyMagic_Button", true);
      break;
    case kViewUpdateTeamEmptyPosition: showWidget("armyRemind", flag(kViewUpdateTeamEmptyPosition)); break;
    case kViewUpdateCardPowerUp2:
    case kViewUpdateCardPowerUp3:
    // The red point is worked out afresh from the cards and items; no reminder flag is read for
    // these codes.
    case kViewUpdateCardPowerUp4: showWidget("cardRemind", packageRedPoint()); break;
    case kViewUpdateFriendRequest:
    case kViewUpdateFriendGift:
      showWidget("friendRemind", flag(kViewUpdateFriendRequest) || flag(kViewUpdateFriendGift));
      break;
    case kViewUpdateLevelReward:
    case kViewUpdateSignedIn:
      if (Widget* button = getButtonWidget("activityButton")) {
        if (Widget* remind = button->getChildByName("Remind")) {
          // The two flags have opposite senses: a set level reward flag shows the red point, while
          // a set signed-in flag means there is nothing left to do for it.
          remind->setVisible(flag(kViewUpdateLevelReward) || !flag(kViewUpdateSignedIn));
        }
      }
      break;
    case kViewUpdateChargeReward:
    case kViewUpdateVIPPoint:
    case kViewUpdateRewardPoint:
    case kViewUpdateLoginPoint:
    case kViewUpdateGrowPoint:
    case kViewUpdateSharePoint: {
      bool any = false;
      // One red point stands for a whole range of flags, so any of these codes rereads them all.
      // The loop relies on the enum values from kViewUpdateVIPPoint to kViewUpdateRechargePoint
      // being consecutive: a code inserted between them would count here too.
      for (int point = kViewUpdateVIPPoint; point <= kViewUpdateRechargePoint; ++point) any = any || flag(point);
      showWidget("exActRemind", any);
      break;
    }
    case kViewUpdateHeadIcon:
      if (auto* icon = dynamic_cast<platform::ui::ImageView*>(widget("PlayerIcon"))) {
        icon->loadTexture(GameUtils::getFilePathFromPlayerIconFolder(me->getHeadIcon()));
      }
      break;
    case kViewUpdateAPMeal:
    case kViewUpdateMysteryPoint:
    case kViewUpdateWorldBossPoint:
    case kViewUpdateWorshipPoint:
      // The meal flag counts at any level; the other three count once the player's level opens
      // their function. A set world boss flag below the opening level of kBoss thus shows no red
      // point by itself.
      showWidget("huodongRemind", flag(kViewUpdateAPMeal) ||
                                      (flag(kViewUpdateWorldBossPoint) && levelReaches(GameFuction::kBoss)) ||
                                      (flag(kViewUpdateWorshipPoint) && levelReaches(GameFuction::kYingxiongbang)) ||
                                      (flag(kViewUpdateMysteryPoint) && levelReaches(GameFuction::kTrader)));
      break;
    case kViewUpdateAPTimer:
      if (OvTimer* timer = getAPTimer()) {
        const TimeoutHolder* timeout = OvTimeManager::getInstance()->getTimeout(me->getAPTimer());
        // Without a running timeout the timer shows 0. Otherwise the remaining time is narrowed to
        // the int the timer takes.
        timer->setTime(timeout ? GameUtils::clampToInt(timeout->getRemaining()) : 0);
      }
      break;
    case kViewUpdateAchievement: showWidget("achievementRemind", flag(kViewUpdateAchievement)); break;
    case kViewUpdateTaskAllDone: {
      // Once out of the strip it does not come back for the day, whatever the flag does.
      AutoIndentLayout* strip = getStrip(0);
      Widget* button = getButtonWidget("DailyTaskButton");
      if (strip && button && strip->isChildIncludedInLayout(button)) {
        include(0, "DailyTaskButton", !flag(kViewUpdateTaskAllDone));
      }
      break;
    }
    case kViewUpdateMonster: include(1, "monsterButton", flag(kViewUpdateMonster)); break;
    case kViewUpdateDemon: showWidget("turnCardRemind", flag(kViewUpdateDemon)); break;
    case kViewUpdateMagicStore: updateMagicStore(); break;
    default: break;
  }
}

// Decides between three states: permanently open without a countdown, closed once the deadline is
// reached, and open with the time left. It can be called at any time, as the state is derived anew
// from the player and the clock.
void MainLayer::updateMagicStore() {
  AutoIndentLayout* strip = getStrip(2);
  Widget* button = getButtonWidget("BuyMagic_Button");
  if (!strip || !button) return;
  if (player()->isAlwaysShowMagicStore()) {
    include(2, "BuyMagic_Button", true);
    if (magicTimer_) magicTimer_->setVisible(false);
    showWidget("LeftTimeBg", false);
    return;
  }
  const int deadline = RemindFunction::getInstance()->getMagicStoreTime();
  const int now = OvTimeManager::getInstance()->getSystemTime();
  if (now >= deadline) {
    include(2, "BuyMagic_Button", false);
    return;
  }
  // This test must come before the button is included, since it is what tells a newly opened store
  // from a refresh. On opening, all popups are removed and the opening dialog is shown; later
  // calls find the button in the strip and skip both.
  if (!strip->isChildIncludedInLayout(button)) {
    PopupManager::getInstance()->removeAllPopup();
    showDialog(DynamicConfig::getInstance()->stringFromKey("magicStoreOpenDrama"));
  }
  include(2, "BuyMagic_Button", true);
  if (magicTimer_) {
    // The countdown is stopped before its time is changed and then started again, so a repeated
    // call takes over the new remainder. With a deadline of 1000 and a clock at 940 it is set to
    // 60. The subtraction is done in long long so that it cannot overflow an int.
    magicTimer_->startTimer(false);
    magicTimer_->setTime(GameUtils::clampToInt(static_cast<long long>(deadline) - now));
    magicTimer_->startTimer(true, kTimerCountDown, {this, &MainLayer::onMagicStoreTimeUp});
    magicTimer_->setVisible(true);
  }
  showWidget("LeftTimeBg", true);
}

// Does not close the store itself: updateMagicStore compares the clock with the deadline again,
// and a deadline that has moved on in the meantime starts a new countdown.
void MainLayer::onMagicStoreTimeUp(OvTimer*) { updateView(kViewUpdateMagicStore); }

// True as soon as one owned card has a red point or the player holds an item of itype 2 or 3.
// Entries that are not an ItemVO are passed over.
bool MainLayer::packageRedPoint() const {
  for (const CardVO* card : card_powerup::ownedCards()) {
    if (card_powerup::anyRedPoint(card)) return true;
  }
  for (const auto& entry : *PlayersItemFunction::getInstance()->getItems()) {
    const auto* item = dynamic_cast<const ItemVO*>(entry.value.get());
    if (item && (item->itype == 2 || item->itype == 3)) return true;
  }
  return false;
}

// Tutorial steps.

void MainLayer::target(const char* name, const GuideData* step) {
  card_powerup::maskAndIndicate(getButtonWidget(name), step);
}

// Uses the existing guide manager so that moving on does not create one.
void MainLayer::advance() {
  if (GuideManager* guide = GuideManager::getExistingInstance()) guide->nextStep(-1);
}

// Resumes the guide just when it is waiting for this alert; a pause with another tag is left in
// force.
void MainLayer::onFinishReadingGuideAlert(int, platform::Object*) {
  GuideManager* guide = GuideManager::getExistingInstance();
  if (guide && guide->getPauseTag() == kGuideWaitForHubAlert) guide->resume();
}

// Steps that ask the player to open a panel first check whether it is already showing and move on
// if so. The target of the previous step is cleared before anything else, even when step is null.
void MainLayer::guideProcess(GuideData* step) {
  GuideComponent::guideProcess(step);
  GuideManager* guide = GuideManager::getInstance();
  guide->setTargetWidget(nullptr);
  if (!step) return;
  auto showing = [this](PanelName queue) {
    OvPanel* panel = getKeptPanel(queue);
    return panel && panel->isShowing();
  };
  switch (step->subSeq) {
    case 1: showing(kPanelBigPoint) ? advance() : target("exploreButton", step); break;
    case 2: target("DailyTaskButton", step); break;
    case 3: advance(); break;
    // With a popup queue active the player is sent to the main button; with none there is nothing
    // to leave, so the step is passed over.
    case 4: PopupManager::getInstance()->hasActiveQueue() ? target("MainButton", step) : advance(); break;
    case 5:
      // The alert's handler resumes the guide by the tag set in the pause below, so the two tags
      // must stay the same.
      AlertManager::getInstance()->show(GuideManager::displayText(step->text), kGuideHubAlertButtons,
                                        {this, &MainLayer::onFinishReadingGuideAlert}, nullptr, getRootWidget());
      guide->pause(kGuideWaitForHubAlert);
      break;
    case 6: showing(kPanelArmy) ? advance() : target("ArmyButton", step); break;
    case 7: target("StoreButton", step); break;
    case 8: showDialog(step->extraData, {this, &MainLayer::onDialogClose}); break;
    case 9: target("activityButton", step); break;
    case 10: guide->pause(kGuideWaitForEffect, step->extraData); break;
    case 11: showing(kPanelPlayerPackage) ? advance() : target("CardDebrisButton", step); break;
    case 12: target("rankBattleButton", step); break;
    case 13: target("plusGoldButton", step); break;
    case 14: target("HuodongButton", step); break;
    case 15: target("trainTowerButton", step); break;
    case 16: target("turnCardButton", step); break;
    case 17: target("RemainsButton", step); break;
    case 18:
      if (Widget* army = getButtonWidget("ArmyButton")) {
        // This step shows a click indicator at the button's centre without going through target().
        // An area starting at x 100 with a width of 40 gives x 120.
        const platform::Rect area = guide->getTargetAreaInGuideParent(army, getRootWidget());
        guide->showClickIndicator({area.origin.x + area.size.width / 2, area.origin.y + area.size.height / 2},
                                  step->text, step->textPos, getRootWidget());
      }
      break;
    case 19: target("HeroTrialButton", step); break;
    case 20: {
      // The step carries a template id in extraData. If the player owns such a card the tutorial
      // goes on; otherwise the current section is finished.
      bool owned = false;
      for (const CardVO* card : card_powerup::ownedCards()) owned = owned || card->cid == step->extraData;
      owned ? advance() : guide->finishCrtSection(true);
      break;
    }
    default:
      // The hub has no step of its own for any other sub-sequence: it lets the tutorial go on.
      platform::logInfo("MainLayer: no tutorial step %d", step->subSeq);
      advance();
      return;
  }
  if (guide->isPaused()) guide->nextStep(-1);
}
