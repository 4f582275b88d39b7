/*
 * Shows a month of sign-in days as a grid and lets the player claim today's reward. The panel
 * holds back its first show until the server has answered; the answer becomes one SignInLIRData
 * per day, and the tile list hands these to SignInLIR cells for drawing. A touch on an available
 * cell travels as the "onSignIn" event to the layer, which either asks the server to sign in or
 * offers a top-up. The reply changes the touched day's data in place, refreshes that cell and
 * updates the shared player and reminder state, so the calendar is not requested again.
 */
#include "screens/events/SignInRewardLayer.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "kit/ItemView.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvText.h"
#include "kit/OvTileList.h"
#include "net/StoreNetWork.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutReader.h"
#include "screens/events/ActivityScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;
namespace as = activity_screens;

// SignInLIRData

SignInLIRData* SignInLIRData::create(int day, int state, ItemVO* item, int vip, bool available) {
  SignInLIRData* data = platform::make<SignInLIRData>();
  data->day = day;
  data->state = state;
  data->item_ = platform::Ref<ItemVO>(item);
  data->vip = vip;
  data->available = available;
  return data;
}

// SignInLIR

bool SignInLIR::init() {
  if (!OvListItemRender::init()) return false;
  layout_ = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // A cell without its layout still counts as initialized. Its widget pointers stay null, which is
  // why setData checks each one before use.
  if (!layout_) return true;
  setSize(layout_->getSize());
  if (Widget* icon = layout_->requireChild<Widget>("Icon")) icon_ = ItemView::create(icon);
  got_ = layout_->requireChild<Widget>("GotIcon");
  number_ = layout_->requireChild<OvText>("NumTF");
  labelBG_ = layout_->requireChild<Widget>("LabelBG");
  indicator_ = layout_->requireChild<Widget>("AvailableIndicator");
  addTouchEventListener({this, &SignInLIR::onTouched});
  return true;
}

// Draws a day and can run again on the same cell, as it does after a sign-in, so visibility, text
// and touch state are set for both outcomes instead of relying on the layout's defaults. Data of
// another type leaves the cell's look unchanged.
void SignInLIR::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* day = dynamic_cast<SignInLIRData*>(data);
  if (!day) return;
  if (icon_) icon_->setVO(day->getItem());
  if (got_) got_->setVisible(day->state == SignInLIRData::kDone);
  if (auto* background = dynamic_cast<platform::ui::Layout*>(layout_)) {
    background->setBackGroundColor(day->state == SignInLIRData::kDoubleOpen ? platform::Color{210, 150, 255}
                                                                            : platform::Color{150, 200, 255});
  }
  if (labelBG_) {
    labelBG_->setVisible(day->vip >= 1);
    auto* level = dynamic_cast<platform::ui::ImageView*>(labelBG_->getChildByName("VIPLv"));
    const std::string pattern = DynamicConfig::getInstance()->stringFromKey("vipLevelImgFile");
    if (level && day->vip >= 1 && !pattern.empty()) level->loadTexture(platform::format(pattern, day->vip));
  }
  const int count = day->getItem() ? day->getItem()->count : 0;
  // The number appears only from 2 upwards: a count of 5 shows "5", while 1, or a day without an
  // item, clears the text.
  if (number_) number_->setText(count >= 2 ? std::to_string(count) : "");
  setTouchEnabled(day->available);
  if (indicator_) {
    indicator_->setVisible(day->available);
    // The animation of an earlier call is found by its tag and removed first; otherwise each
    // refresh would stack another one on the indicator.
    if (platform::Node* previous = indicator_->getChildByTag(kIndicatorTag)) indicator_->removeChild(previous);
    const std::string animation = DynamicConfig::getInstance()->stringFromKey("signRewardAction");
    if (day->available && !animation.empty()) {
      if (auto* player = OvAssetsManager::addAnimateTo(indicator_, animation, true)) {
        player->setTag(kIndicatorTag);
        player->setScale(1.2f);
      }
    }
  }
  // The inverse of the cell's own touch state: on an available day the touch belongs to the cell
  // and signs in, on other days the icon takes it.
  if (icon_) icon_->setTouchEnabled(!day->available);
}

void SignInLIR::onTouched(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) excuteListElemEvent("onSignIn");
}

// SignInRewardLayer

void SignInRewardLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  text_ = layout->requireChild<OvText>("txt");
  if (Widget* area = layout->requireChild<Widget>("List")) {
    // The event name given to the handler must equal the one SignInLIR::onTouched raises, or
    // touches never arrive at onSignIn.
    list_ = OvTileList::create(SignInLIR::create(), area, kColumns, OvListDirection::kVertical, false);
    if (list_) list_->setListElemEventHandler({this, &SignInRewardLayer::onSignIn}, "onSignIn");
  }
}

// Refuses the show until the calendar has arrived. HTTP_RECEIVE_Enter then sets entered_ and
// starts the show itself through time2Show; from then on this returns true without a new request.
bool SignInRewardLayer::beforeShow() {
  if (entered_) return true;
  HTTP_SEND_Enter();
  return false;
}

void SignInRewardLayer::HTTP_SEND_Enter() {
  ActivityNetWork::getInstance()->signInEnter({this, &SignInRewardLayer::HTTP_RECEIVE_Enter},
                                              {this, &SignInRewardLayer::onEnterFailed},
                                              {this, &SignInRewardLayer::onEnterFailed});
}

void SignInRewardLayer::onEnterFailed(const std::string&) {
  // A failure is reported only while the panel is not on screen yet, when the pending show depends
  // on the request.
  if (!getParent()) onHttpRequestFail("");
}

// Turns the answer into day rows. "s" is today's state, and the player's signTimes tells which day
// today is.
void SignInRewardLayer::HTTP_RECEIVE_Enter(const rapidjson::Value& answer, const std::string&) {
  entered_ = true;
  const int month = GameModel::getInstance()->getPlayer()->signTimes;
  const int today = as::intOf(answer, "s");
  // Until today is claimed, signTimes counts only earlier days, so today is the next one. With
  // signTimes 4, "s" 0 makes day 5 today and days 1 to 4 done; "s" 1 or 2 means that day 4 is
  // today and already counted.
  const int todayIndex = today == 0 ? month + 1 : month;
  platform::Array* days = platform::Array::create();
  const rapidjson::Value& list = as::member(answer, "list");
  if (list.IsArray()) {
    for (const rapidjson::Value& element : list.GetArray()) {
      const int day = GameUtils::SafeGetInt(GameUtils::SafeGetValue(element, "i"));
      const std::vector<int> reward = GameUtils::SafeGetVector(GameUtils::SafeGetValue(element, "val"));
      const int vip = GameUtils::SafeGetInt(GameUtils::SafeGetValue(element, "vip"));
      const int state = day == todayIndex ? today : day < todayIndex ? SignInLIRData::kDone : SignInLIRData::kFuture;
      // Today can be claimed in state 0 (not yet) and in state 1 (the doubled part is open). An
      // unclaimed today has the same state value as a later day, so only this flag tells the two
      // apart.
      const bool available = day == todayIndex && today != SignInLIRData::kDone;
      days->add(SignInLIRData::create(day, state, ItemVO::create(RewardVector(reward)), vip, available));
    }
  }
  if (list_) list_->setDataProvider(days);
  if (text_) text_->setText(platform::format(as::languageText("loginTimesOfThisMonth"), month));
  if (!getParent()) time2Show();
}

void SignInRewardLayer::onSignIn(OvListItemRender* row) {
  auto* day = row ? dynamic_cast<SignInLIRData*>(row->getData()) : nullptr;
  if (!day || !day->available) return;
  // Kept until the reply, which arrives later and carries no reference to the cell.
  touched_ = platform::Ref<OvListItemRender>(row);
  // The second, doubled claim needs the day's privilege level. With day->vip 3 and a player at
  // level 2 the top-up offer appears and no request is sent; a first claim skips this test.
  if (day->state == SignInLIRData::kDoubleOpen && GameModel::getInstance()->getPlayer()->getVIPLevel() < day->vip) {
    as::offerTopUp(platform::format(as::languageText("cantGetDoubleRewardWarning"), day->vip),
                   {this, &SignInRewardLayer::onCloseWarning});
    return;
  }
  ActivityNetWork::getInstance()->signIn({this, &SignInRewardLayer::onSignInResponse});
}

void SignInRewardLayer::onCloseWarning(int button, platform::Object*) { as::openTopUpOnYes(button); }

void SignInRewardLayer::onSignInResponse(const rapidjson::Value& answer, const std::string&) {
  const int status = as::status(answer);
  auto* day = touched_ ? dynamic_cast<SignInLIRData*>(touched_->getData()) : nullptr;
  if (status == 0 && day) {
    PlayerVO* player = GameModel::getInstance()->getPlayer();
    // This test must precede the state change below. Only the first claim of a day raises
    // signTimes; a doubled claim starts from kDoubleOpen and leaves the count alone.
    if (day->state == SignInLIRData::kFuture) {
      ++player->signTimes;
      if (text_) text_->setText(platform::format(as::languageText("loginTimesOfThisMonth"), player->signTimes));
    }
    // A state the answer leaves out keeps the day's, rather than 0.
    if (const auto state = GameUtils::SafeFindInt(as::member(answer, "s"))) day->state = *state;
    // A day that moves to kDoubleOpen stays touchable for its second claim, and kDone closes it.
    // The cell reads both fields, so refresh has to come after them.
    day->available = day->state != SignInLIRData::kDone;
    touched_->refresh();
    player->getThingsByJson(as::first(answer), true, true);
    // TargetRewardPanel hides its sign-in mark by this flag.
    RemindFunction::getInstance()->setHasSignedIn(true);
  }
  as::errorWarning("25006", status);
}
