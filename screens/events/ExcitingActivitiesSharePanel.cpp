/*
 * Lists share offers and leads the player from sharing one to collecting its reward. The server's
 * list becomes ShareListData rows; a tapped row either asks for its reward or opens the popup,
 * which hands the share to the platform. The outcome comes back as a notification to sendComplete,
 * which reports it to the server. A successful report or collection loads the list again, so
 * statuses come from the server and are not changed locally. selected_ carries the tapped offer
 * through these steps and has to be set before either request.
 */
#include "screens/events/ExcitingActivitiesSharePanel.h"

#include <rapidjson/document.h>

#include "app/PlatformManager.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/tables/DataManager.h"
#include "kit/OvButton.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "net/StoreNetWork.h"
#include "platform/Director.h"
#include "platform/NotificationCenter.h"
#include "platform/Text.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/ShowWindowNotificationData.h"
#include "screens/events/ActivityScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;
namespace as = activity_screens;

namespace {

// The result can be null for a sid the table doesn't know, so callers check it before reading a
// field.
const StructShare* shareInfo(int sid) { return DataManager::getInstance()->getShareInfo(sid); }

// The amount of a reward: its second number.
int rewardAmount(const StructShare* share) { return share && share->reward.size() > 1 ? share->reward[1] : 0; }

}  // namespace

// ShareListData

ShareListData* ShareListData::create(int index, int sid, int status, ItemVO* item) {
  ShareListData* data = platform::make<ShareListData>();
  data->index = index;
  data->sid = sid;
  data->status = status;
  // The item may be null, for an offer that is unknown or has an empty reward.
  data->setItem(item);
  return data;
}

// OvListElementShare

bool OvListElementShare::init() {
  if (!OvListItemRender::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  // Without its layout the row still counts as initialised. Its widget pointers stay null, which
  // is why setData tests each one before use.
  if (!layout) return true;
  setSize(layout->getSize());
  reward_ = layout->requireChild<Widget>("Reward");
  name_ = layout->requireChild<OvText>("NameTF");
  description_ = layout->requireChild<OvText>("DescriptionTF");
  button_ = layout->requireChild<OvButton>("Button");
  if (button_) button_->addTouchEventListener({this, &OvListElementShare::onButton});
  return true;
}

void OvListElementShare::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* row = dynamic_cast<ShareListData*>(data);
  if (!row) return;
  const StructShare* share = shareInfo(row->sid);
  // The picture changes only if "Reward" really is an image view and the offer is in the table;
  // otherwise the row keeps the picture it had.
  if (auto* image = dynamic_cast<platform::ui::ImageView*>(reward_); image && share) {
    const std::string pattern = DynamicConfig::getInstance()->stringFromKey("shareIcon");
    if (!pattern.empty()) image->loadTexture(platform::format(pattern, share->pic));
  }
  // An offer missing from the table shows an empty title, and rewardAmount turns the null into 0.
  if (name_) name_->setText(share ? share->title : "");
  if (description_) description_->setText(std::to_string(rewardAmount(share)));
  if (!button_) return;
  // Status 3 and anything above it count as received, so a higher number from the server also
  // locks the button.
  if (row->status >= ShareListData::kRewardReceived) {
    as::setButtonEnabled(button_, false);
    button_->setTitleText(as::languageText("hadGetShareReward"));
  } else if (row->status == ShareListData::kRewardWaiting) {
    as::setButtonEnabled(button_, true);
    button_->setTitleText(as::languageText("getShareReward"));
  } else {
    // Status 1 leaves the button enabled so that a tap can open the popup; status 0 disables it.
    as::setButtonEnabled(button_, row->status != 0);
  }
}

void OvListElementShare::onButton(platform::Object*, TouchEventType event) {
  // The event name must match the one the panel registers in initPanel, or the tap reaches no
  // handler. Only the end of a touch counts, so one tap raises one event.
  if (event == TouchEventType::kEnded) excuteListElemEvent("onButtonClick");
}

// SocialPlatformChoosePanel

bool SocialPlatformChoosePanel::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelSocialPlatformChoose;
  return true;
}

void SocialPlatformChoosePanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  setAnchorPointToMiddle(platform::Director::getInstance()->getDesignSize(), {layout});
  // The layout itself takes touches, so a tap on it closes the popup just as "closebutton" does.
  layout->setTouchEnabled(true);
  layout->addTouchEventListener({this, &SocialPlatformChoosePanel::onClose});
  if (Widget* close = layout->requireChild<Widget>("closebutton")) {
    close->addTouchEventListener({this, &SocialPlatformChoosePanel::onClose});
  }
  if (Widget* share = layout->requireChild<Widget>("ShareButton")) {
    share->addTouchEventListener({this, &SocialPlatformChoosePanel::onFaceBookBtnClick});
  }
  title_ = layout->requireChild<OvText>("title");
  price_ = layout->requireChild<OvText>("price");
  messages_ = layout->requireChild<OvText>("messages");
}

// Changes only the visible texts. What is actually shared comes from the sid, message and address
// setters, so a caller has to fill both.
void SocialPlatformChoosePanel::refresh(const std::string& title, int price, const std::string& message) {
  if (title_) title_->setText(title);
  if (price_) price_->setText(std::to_string(price));
  if (messages_) messages_->setText(message);
}

void SocialPlatformChoosePanel::onClose(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) beforeHide();
}

void SocialPlatformChoosePanel::onFaceBookBtnClick(platform::Object*, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // Holds the popup alive to the end of this method, even if the share call or the hiding drops
  // the other references to it.
  const platform::Ref<SocialPlatformChoosePanel> keep{this};
  // Nothing is returned here about success; the share panel learns the outcome from the
  // notification it observes.
  PlatformManager::getInstance()->getCurrentPlatformImplementer()->socialShare(getSID(), getAddr(), getMessages());
  beforeHide();
}

// ExcitingActivitiesSharePanel

ExcitingActivitiesSharePanel::~ExcitingActivitiesSharePanel() {
  // initPanel registers this panel as an observer. Left registered, the centre would call into a
  // destroyed object at the next share.
  platform::NotificationCenter::getInstance()->removeAllObservers(this);
}

void ExcitingActivitiesSharePanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->addWidgetFromFile(this, kLayoutFile);
  if (!layout) return;
  word_ = layout->requireChild<OvText>("Word");
  if (Widget* area = layout->requireChild<Widget>("ScrollView")) {
    list_ = OvList::create(OvListElementShare::create(), area, OvListDirection::kVertical, false);
    // Row taps arrive here under the name that OvListElementShare::onButton raises; the two
    // strings have to stay equal.
    if (list_) list_->setListElemEventHandler({this, &ExcitingActivitiesSharePanel::onButtonClick}, "onButtonClick");
  }
  platform::NotificationCenter::getInstance()->addObserver({this, &ExcitingActivitiesSharePanel::sendComplete},
                                                           PlatformCallbacks::kSocialShareNotification);
}

bool ExcitingActivitiesSharePanel::beforeShow() {
  if (word_) word_->setText(as::languageText("comeToShare"));
  // Asks again at each showing, so the rows follow the current statuses on the server.
  HTTP_SEND_Enter();
  return true;
}

void ExcitingActivitiesSharePanel::HTTP_SEND_Enter() {
  ExcitingActivitiesNetWork::getInstance()->enterShare({this, &ExcitingActivitiesSharePanel::onEnterBack});
}

void ExcitingActivitiesSharePanel::onEnterBack(const rapidjson::Value& answer, const std::string&) {
  // Without its list the tab keeps the rows it showed rather than none.
  const rapidjson::Value& list = as::member(answer, "list");
  if (list.IsArray()) {
    platform::Array* rows = platform::Array::create();
    int index = 0;
    for (const rapidjson::Value& offer : list.GetArray()) {
      const int sid = GameUtils::SafeGetInt(GameUtils::SafeGetValue(offer, "sid"));
      const StructShare* share = shareInfo(sid);
      // The reward comes from the local table, while the answer supplies only sid and status. An
      // unknown sid still gets a row, with no item.
      ItemVO* item = share && !share->reward.empty() ? ItemVO::create(share->reward) : nullptr;
      rows->add(
          ShareListData::create(index++, sid, GameUtils::SafeGetInt(GameUtils::SafeGetValue(offer, "status")), item));
    }
    if (list_) list_->setDataProvider(rows);
  }
  // Stands outside the list check, so the panel comes up even when the answer has no list. A
  // reload while it is already on screen has a parent and skips this.
  if (!getParent()) time2Show();
}

void ExcitingActivitiesSharePanel::onButtonClick(OvListItemRender* row) {
  auto* data = row ? dynamic_cast<ShareListData*>(row->getData()) : nullptr;
  if (!data) return;
  // Set before the branches because HTTP_SEND_Get and sendComplete read the sid from it. The Ref
  // keeps the row's data usable after a new answer has replaced the list's rows.
  selected_ = platform::Ref<ShareListData>(data);
  if (data->status == ShareListData::kRewardWaiting) return HTTP_SEND_Get();
  // Only status 1 goes on to the popup. Status 2 has already left to collect the reward, and 0 or
  // 3 ends here.
  if (data->status != ShareListData::kNotShared) return;
  const StructShare* share = shareInfo(data->sid);
  // Created on the first use and then reused, so the sid, message and address must be set again
  // for each offer.
  if (!popup_) popup_ = platform::Ref<SocialPlatformChoosePanel>(SocialPlatformChoosePanel::create());
  popup_->setSID(data->sid);
  popup_->setMessages(share ? share->message : "");
  popup_->setAddr(as::languageText("downLoadADD"));
  ShowWindowNotificationData::post(popup_.get(), kPanelSocialPlatformChoose, true);
  // Follows the post because the text widgets are looked up in initPanel, and refresh silently
  // skips those that are still null.
  popup_->refresh(share ? share->title : "", rewardAmount(share), share ? share->message : "");
}

void ExcitingActivitiesSharePanel::sendComplete(platform::Object* object) {
  // A notification without an object means the share was not completed: the player gets a toast
  // and the server is told nothing.
  if (!object) return as::toastKey("notCompleteShare");
  // The notification can arrive before a row has been tapped, and then there is no sid to report.
  if (!selected_) return;
  ExcitingActivitiesNetWork::getInstance()->completeShare(selected_->sid,
                                                          {this, &ExcitingActivitiesSharePanel::refresh});
}

void ExcitingActivitiesSharePanel::refresh(const rapidjson::Value& answer, const std::string&) {
  if (as::status(answer) != 0) return as::toastKey("error45002");
  // The new list brings the row's changed status, which in turn decides whether its button offers
  // the reward.
  HTTP_SEND_Enter();
}

void ExcitingActivitiesSharePanel::HTTP_SEND_Get() {
  if (!selected_) return;
  ExcitingActivitiesNetWork::getInstance()->getShare(selected_->sid, {this, &ExcitingActivitiesSharePanel::onGetBack});
}

void ExcitingActivitiesSharePanel::onGetBack(const rapidjson::Value& answer, const std::string&) {
  if (as::status(answer) != 0) return as::toastKey("error45002");
  as::toastKey("getSucc");
  // Credits the player from the answer's "get" part before the reload. A failed status has
  // returned above, so nothing is credited then.
  GameModel::getInstance()->getPlayer()->getThingsByJson(as::member(answer, "get"), false, false);
  HTTP_SEND_Enter();
}
