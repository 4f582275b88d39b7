/*
 * Lists the rewards waiting for the player and collects them singly or all at once. Showing starts
 * with a request: beforeShow holds the panel back, and the answer fills the list and then brings
 * the panel up. Rows raise "onGetReward" and "onRewardTimesUp", which the panel handles by asking
 * the server or by dropping the row. The reward being collected stays in collected_ between
 * request and answer. Collecting the last reward, or all of them, clears the reminder flag and
 * hides the panel.
 */
#include "screens/social/RewardLayer.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "kit/ItemView.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/OvTimer.h"
#include "net/ExploreNetWork.h"
#include "platform/Director.h"
#include "platform/Text.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/social/SocialScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

// ObjectReward

ObjectReward* ObjectReward::create(const rapidjson::Value& json) {
  // The result is not null even for JSON that isn't an object; such an entry keeps its default
  // fields and still counts as a row.
  ObjectReward* reward = platform::make<ObjectReward>();
  if (!json.IsObject()) return reward;
  reward->id = GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "i"));
  reward->title = GameUtils::SafeGetString(GameUtils::SafeGetValue(json, "t"));
  reward->leftTime = GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, "lt"));
  const std::vector<int> vector = GameUtils::SafeGetVector(GameUtils::SafeGetValue(json, "v"));
  // An empty vector leaves the reward without an item, and setData then shows an empty
  // description.
  if (!vector.empty()) reward->setVO(ItemVO::create(RewardVector(vector)));
  return reward;
}

// OvListElementReward

bool OvListElementReward::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // A missing layout does not fail the row: it stays without widgets, and setData skips each null
  // pointer.
  if (!layout) return true;
  setSize(layout->getSize());
  if (Widget* icon = layout->requireChild<Widget>("Icon")) icon_ = ItemView::create(icon);
  name_ = layout->requireChild<OvText>("NameTF");
  description_ = layout->requireChild<OvText>("DescriptionTF");
  if (Widget* timer = layout->requireChild<Widget>("TimerTF")) {
    timer_ = OvTimer::create(timer);
    if (timer_) timer_->textFormatter = {this, &OvListElementReward::timerLabelFuc};
  }
  if (Widget* get = layout->requireChild<Widget>("get"))
    get->addTouchEventListener({this, &OvListElementReward::onGet});
  return true;
}

// The timer calls this with its time text, which is set into the language's sentence about the
// reward disappearing.
std::string OvListElementReward::timerLabelFuc(const std::string& time) {
  return platform::format(card_screens::languageText("rewardDisappearTimer"), time);
}

void OvListElementReward::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* reward = dynamic_cast<ObjectReward*>(data);
  if (!reward) return;
  if (icon_) icon_->setVO(reward->getVO());
  if (name_) name_->setText(reward->title);
  if (description_) description_->setText(reward->getVO() ? reward->getVO()->getItemName(true) : "");
  if (timer_) {
    // A row can be refilled while its count-down for another reward is running. The old one is
    // stopped before the new time is set, and only then does the timer start again with the
    // callback for its end.
    timer_->startTimer(false);
    timer_->setTime(reward->leftTime);
    timer_->startTimer(true, kTimerCountDown, {this, &OvListElementReward::onTimesUp});
  }
}

void OvListElementReward::onGet(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) excuteListElemEvent("onGetReward");
}

// The event carries the row, so the panel finds the expired reward through the row's data.
void OvListElementReward::onTimesUp(OvTimer*) { excuteListElemEvent("onRewardTimesUp"); }

// RewardLayer

bool RewardLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelReward;
  return true;
}

void RewardLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(platform::Director::getInstance()->getDesignSize(), {layout});
  if (auto* hint = layout->requireChild<OvText>("hintText")) hint->setText(card_screens::languageText("rewardTips"));
  if (Widget* back = layout->requireChild<Widget>("BackButton")) {
    back->addTouchEventListener({this, &RewardLayer::onCloseBtnClicked});
  }
  if (Widget* all = layout->requireChild<Widget>("allGetButton")) {
    all->addTouchEventListener({this, &RewardLayer::onGetAll});
  }
  if (Widget* area = layout->requireChild<Widget>("ScrollView")) {
    list_ = OvList::create(OvListElementReward::create(), area, OvListDirection::kVertical, true);
    if (list_) {
      // Both names must match the strings the rows raise, or taps and expiries would reach no
      // handler.
      list_->setListElemEventHandler({this, &RewardLayer::onRewardTimesUp}, "onRewardTimesUp");
      list_->setListElemEventHandler({this, &RewardLayer::onGetReward}, "onGetReward");
    }
  }
}

// Returning false holds the panel back until the server has answered; onEnterAnswer then shows it
// through time2Show.
bool RewardLayer::beforeShow() {
  refresh();
  return false;
}

// Both kinds of failure end in the same handler, since the panel reacts to them alike.
void RewardLayer::refresh() {
  RewardNetWork::getInstance()->enter({this, &RewardLayer::onEnterAnswer}, {this, &RewardLayer::onEnterFailed},
                                      {this, &RewardLayer::onEnterFailed});
}

void RewardLayer::onEnterFailed(const std::string&) {
  // Having no parent means the panel is not on screen yet, so the pending showing has to be
  // reported as failed. A failed refresh of a visible panel leaves the present list standing.
  if (!getParent()) onHttpRequestFail("");
}

// The list is filled before time2Show so that the panel appears with its content. An answer
// without rewards still shows the panel, with an empty list and the reminder flag off.
void RewardLayer::onEnterAnswer(const rapidjson::Value& answer, const std::string&) {
  platform::Array* rewards = platform::Array::create();
  const rapidjson::Value& data = social_screens::member(answer, "data");
  if (data.IsArray()) {
    for (const rapidjson::Value& reward : data.GetArray()) rewards->add(ObjectReward::create(reward));
  }
  if (list_) list_->setDataProvider(rewards);
  RemindFunction::getInstance()->setHasReward(rewards->count() > 0);
  // When the panel is already on screen, a refresh only exchanges the rows.
  if (!getParent()) time2Show();
}

void RewardLayer::onGetReward(OvListItemRender* row) {
  auto* reward = row ? dynamic_cast<ObjectReward*>(row->getData()) : nullptr;
  if (!reward) return;
  // The reference keeps the reward alive until the answer arrives, even if its time runs out
  // meanwhile and the list lets go of it.
  collected_ = platform::Ref<ObjectReward>(reward);
  RewardNetWork::getInstance()->getReward(reward->id, {this, &RewardLayer::onGetRewardAnswer});
}

void RewardLayer::onGetRewardAnswer(const rapidjson::Value& answer, const std::string&) {
  const int status = social_screens::status(answer);
  if (status == 0) {
    // What was won is booked to the player first; then the row goes, and only after that is the
    // list tested for being empty. With two rewards, one remains and the panel stays open; with
    // one, none is left and it closes. Any other status leaves the list and collected_ untouched.
    GameModel::getInstance()->getPlayer()->getThingsByJson(social_screens::first(answer), true, true);
    if (collected_) removeReward(collected_.get());
    collected_ = nullptr;
    closeWhenEmpty();
  }
  card_screens::errorWarning("25001", status);
}

void RewardLayer::onGetAll(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) {
    RewardNetWork::getInstance()->getAllReward({this, &RewardLayer::onGetAllRewardAnswer});
  }
}

void RewardLayer::onGetAllRewardAnswer(const rapidjson::Value& answer, const std::string&) {
  const int status = social_screens::status(answer);
  if (status == 0) {
    GameModel::getInstance()->getPlayer()->getThingsByJson(social_screens::member(answer, "get"), true, true);
    // Everything has been collected, so the flag is cleared without looking at the list. The rows
    // are not removed here; the next beforeShow asks the server for a new list.
    RemindFunction::getInstance()->setHasReward(false);
    beforeHide();
  }
  card_screens::errorWarning("25002", status);
}

// An expired reward is dropped locally, with no request. The panel stays open even when this was
// the last row.
void RewardLayer::onRewardTimesUp(OvListItemRender* row) {
  if (row && row->getData()) removeReward(row->getData());
}

// The reward may already be gone, for example when it expired between the request to collect it
// and the answer. The contains test turns that second removal into a no-op.
void RewardLayer::removeReward(platform::Object* reward) {
  if (list_ && list_->getDataProvider() && list_->getDataProvider()->contains(reward)) list_->removeItem(reward);
}

// A missing list or provider counts as empty, so the panel closes in that case too.
void RewardLayer::closeWhenEmpty() {
  if (list_ && list_->getDataProvider() && list_->getDataProvider()->count() > 0) return;
  RemindFunction::getInstance()->setHasReward(false);
  beforeHide();
}
