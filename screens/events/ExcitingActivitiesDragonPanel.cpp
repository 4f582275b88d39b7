/*
 * Runs the dragon tab from server answers. Showing the panel requests the state, and refresh()
 * copies the cool-down, hits left, hits still needed and dropped gold into the widgets and the
 * three counters. Those counters then decide which taps are sent and which get just a toast. A hit
 * goes from onhitBtnClicked() through hit() to hitBack(), with a detour through a question when
 * the server asks for one, while a claim goes from getGold() to getGoldBack(). Successful answers
 * end in refresh(), so the widgets follow the server's figures and not local guesses.
 */
#include "screens/events/ExcitingActivitiesDragonPanel.h"

#include <rapidjson/document.h>

#include <algorithm>

#include "app/base/GameUtils.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "net/StoreNetWork.h"
#include "platform/Action.h"
#include "platform/ParticleSystem.h"
#include "platform/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutReader.h"
#include "screens/events/ActivityScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;
namespace as = activity_screens;

namespace {

// The key is looked up in the dynamic config, so a missing widget or an empty name there skips the
// effect without touching anything else.
void playAnimation(const std::string& key, Widget* widget) {
  const std::string name = DynamicConfig::getInstance()->stringFromKey(key);
  if (widget && !name.empty()) OvAssetsManager::runAnimateInWidget(name, widget, false);
}

}  // namespace

void ExcitingActivitiesDragonPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without the layout the widget pointers stay null, which is why the later code tests them
  // before use.
  if (!layout) return;
  if (Widget* clock = layout->requireChild<Widget>("timerText")) {
    timer_ = OvTimer::create(clock);
    if (timer_) timer_->setTimeDisplayType(kDisplayMS);
  }
  image13_ = layout->requireChild<Widget>("Image_13");
  limitTime_ = layout->requireChild<OvText>("limitTime");
  note_ = layout->requireChild<OvText>("note");
  gold_ = layout->requireChild<Widget>("gold");
  hitButton_ = layout->requireChild<Widget>("hitGragon");
  challenge_ = layout->requireChild<Widget>("ChallengeButton");
  dragon_ = layout->requireChild<Widget>("Dragon");
  hitAnimate_ = layout->requireChild<Widget>("hitAnimate");
  goldShine_ = layout->requireChild<Widget>("goldshine");
  // Both widgets share one handler, so tapping the dragon's hit area and tapping the challenge
  // button follow the same rules.
  for (Widget* button : {hitButton_, challenge_}) {
    if (button) button->addTouchEventListener({this, &ExcitingActivitiesDragonPanel::onhitBtnClicked});
  }
  if (gold_) gold_->addTouchEventListener({this, &ExcitingActivitiesDragonPanel::getGold});
}

bool ExcitingActivitiesDragonPanel::beforeShow() {
  // Asks again on every show. The result does not depend on the answer, so the panel opens with
  // its previous figures until the new ones are read.
  HTTP_SEND_Enter();
  return true;
}

void ExcitingActivitiesDragonPanel::HTTP_SEND_Enter() {
  ExcitingActivitiesNetWork::getInstance()->enterDragon({this, &ExcitingActivitiesDragonPanel::HTTP_RECEIVE_Enter});
}

void ExcitingActivitiesDragonPanel::HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string&) {
  if (as::status(answer) == 0) refresh(answer);
}

void ExcitingActivitiesDragonPanel::setShown(bool shown) {
  // The cast gives the braced list a single element type. Without it the mix of OvTimer* and
  // Widget* would not compile.
  for (Widget* widget : {challenge_, hitButton_, static_cast<Widget*>(timer_), image13_}) {
    if (widget) widget->setVisible(shown);
  }
}

// A figure the answer leaves out keeps what the panel showed: no hits needed, read from a missing "needTimes", would
// offer the gold at once, and a missing end of the cool-down would open the hit button.
void ExcitingActivitiesDragonPanel::refresh(const rapidjson::Value& answer) {
  const rapidjson::Value& head = as::first(answer);
  if (const auto end = GameUtils::SafeFindInt(head, "cdTime")) {
    // "cdTime" is a moment, not a duration. With an end of 1000 and a clock of 940, 60 remain and
    // both buttons are off; with an end of 900 the result is -40, which the timer shows as 0, and
    // the buttons are on.
    const int cooldown = *end - OvTimeManager::getInstance()->getSystemTime();
    if (timer_) {
      // The timer is stopped before its time is replaced, then started again as a countdown from
      // the new value.
      timer_->startTimer(false);
      timer_->setTime(std::max(0, cooldown));
      timer_->startTimer(true, kTimerCountDown);
    }
    as::setButtonEnabled(challenge_, cooldown <= 0);
    if (hitButton_) hitButton_->setTouchEnabled(cooldown <= 0);
  }
  if (GameUtils::SafeSetInt(head, "leftAtkTimes", leftAtkTimes_)) {
    // A negative count is raised to 0, so the label never reads below "0/3" and the test for hits
    // left stays simple.
    leftAtkTimes_ = std::max(0, leftAtkTimes_);
    if (limitTime_) limitTime_->setText(std::to_string(leftAtkTimes_) + "/" + std::to_string(kHitsADay));
  }
  // Must come before showNeedTimes(), which writes accGold_ into the note.
  GameUtils::SafeSetInt(head, "accGold", accGold_);
  if (GameUtils::SafeSetInt(head, "needTimes", needTimes_)) showNeedTimes();
  if (const auto accTimes = GameUtils::SafeFindInt(head, "accTimes"); accTimes && gold_) {
    // Hidden first, so an "accTimes" of 0 leaves no gold on screen. A positive count picks the
    // picture by number, 2 filling the "dragonGold" pattern with 2, and shows it again.
    gold_->setVisible(false);
    if (*accTimes > 0) {
      // gold_ is held as a plain Widget. If the layout's node is not a Button its picture is left
      // alone, but it is still made visible.
      if (auto* button = dynamic_cast<platform::ui::Button*>(gold_)) {
        button->loadTextureNormal(
            platform::format(DynamicConfig::getInstance()->stringFromKey("dragonGold"), *accTimes));
      }
      gold_->setVisible(true);
    }
  }
}

void ExcitingActivitiesDragonPanel::showNeedTimes() {
  using namespace platform::action;
  // Zero means the dragon is beaten: it fades out over 4 seconds and the hit controls go away.
  // Counts from 1 to 3 change only the note.
  if (needTimes_ != 0) {
    std::string note = as::languageText("dragonNote");
    GameUtils::stringReplace(note, "%G", std::to_string(accGold_));
    GameUtils::stringReplace(note, "%T", std::to_string(needTimes_));
    if (note_) note_->setText(note);
  } else {
    if (note_) note_->setText(as::languageText("getDragonGold"));
    playAnimation("goldShine", goldShine_);
    if (dragon_) dragon_->runAction(fadeTo(4, 0));
    setShown(false);
  }
  // A separate test, not another branch, because a fresh dragon needs the ordinary note from above
  // and also its look restored.
  if (needTimes_ == kFreshStartHits) {
    if (goldShine_) goldShine_->removeAllChildren();
    if (dragon_) dragon_->runAction(fadeTo(2, 255));
    setShown(true);
  }
}

void ExcitingActivitiesDragonPanel::onhitBtnClicked(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // Tested before the hits left, so a beaten dragon points the player to the gold even when hits
  // remain.
  if (needTimes_ == 0) {
    as::toastKey("getRewardTime");
  } else if (leftAtkTimes_ > 0) {
    hit(0);
  } else {
    as::toastKey("notHitTime");
  }
}

// Sent with 0 for a first try. Status 1001 makes hitBack() ask the player, and a yes repeats the
// request with 1.
void ExcitingActivitiesDragonPanel::hit(int confirmed) {
  ExcitingActivitiesNetWork::getInstance()->hitDragon({this, &ExcitingActivitiesDragonPanel::hitBack}, confirmed);
}

void ExcitingActivitiesDragonPanel::hitBack(const rapidjson::Value& answer, const std::string&) {
  const int status = as::status(answer);
  if (status == 1001) {
    as::alert(as::languageText("stonePassLimit"), Alert::kYes | Alert::kNo,
              {this, &ExcitingActivitiesDragonPanel::onConfirm});
    return;
  }
  if (status == 1) return as::toastKey("notHitTime");
  if (status == 2) return as::toastKey("notInTime");
  if (status != 0) return as::toastKey("getRewardTime");
  std::string text = as::languageText("hitsuccess");
  // The gain is the new total less the one still held in accGold_, so this must run before
  // refresh() overwrites it. Holding 300 and receiving 450 reports 150; an answer without
  // "accGold" reports 0.
  GameUtils::stringReplace(
      text, "%G", std::to_string(GameUtils::SafeFindInt(as::first(answer), "accGold").value_or(accGold_) - accGold_));
  GameUtils::stringReplace(text, "%S", std::to_string(as::intOf(answer, "addSpoint")));
  as::toast(text);
  if (hitAnimate_) {
    const std::string file = DynamicConfig::getInstance()->stringFromKey("goldDown");
    if (platform::ParticleSystem* gold = platform::ParticleSystem::create(file)) hitAnimate_->addChild(gold);
  }
  playAnimation("hitDragon", hitAnimate_);
  if (dragon_) {
    using namespace platform::action;
    // The three jumps move by 5, -10 and 5, which add up to 0, so the dragon ends where it began
    // however often the shake is repeated.
    platform::Action* shake =
        sequence({jumpBy(0.05f, {5, 0}, 3, 2), jumpBy(0.05f, {-10, 0}, 3, 2), jumpBy(0.05f, {5, 0}, 3, 2)});
    dragon_->runAction(sequence({scaleTo(0.01f, 0.98f), repeat(shake, 2), scaleTo(0.01f, 1), delay(2)}));
  }
  // Points or gold the answer leaves out are kept, not read as 0.
  if (const auto points = GameUtils::SafeFindInt(as::first(answer), "spoint")) {
    GameModel::getInstance()->getPlayer()->setCardSkillPoint(*points);
  }
  refresh(answer);
}

void ExcitingActivitiesDragonPanel::onConfirm(int button, platform::Object*) {
  // The tab stays: hiding it here would leave the hub's view empty while the confirmed hit is answered.
  if (button == Alert::kYes) hit(1);
}

void ExcitingActivitiesDragonPanel::getGold(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // The claim is sent only when no hits are needed, the same condition under which the note offers
  // the gold.
  if (needTimes_ != 0) return as::toastKey("notgetGold");
  ExcitingActivitiesNetWork::getInstance()->getGold({this, &ExcitingActivitiesDragonPanel::getGoldBack});
}

void ExcitingActivitiesDragonPanel::getGoldBack(const rapidjson::Value& answer, const std::string&) {
  if (as::status(answer) != 0) return as::toastKey("notgetGold");
  as::toastKey("getGoldsucc");
  // The answer carries the player's new total, which replaces the old one and is not added to it.
  if (const auto gold = GameUtils::SafeFindInt(as::first(answer), "gold"))
    GameModel::getInstance()->getPlayer()->setGold(*gold);
  refresh(answer);
}
