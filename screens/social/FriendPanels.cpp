/*
 * Fills the three friend tabs from server answers and sends the player's taps back as requests.
 * Each answer's "data" becomes an array of records, the array becomes a list's data provider, and
 * the row renderers draw from the records. A tap goes the other way: the row raises a named list
 * event, the panel reads the row's record, remembers it where the answer will need it, and calls
 * FriendNetWork. When the answer arrives, the panel changes the remembered record, redraws the
 * list and brings the counters and reminders into line.
 */
#include "screens/social/FriendPanels.h"

#include <rapidjson/document.h>

#include "app/base/GameUtils.h"
#include "data/GameModel.h"
#include "data/ItemVO.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "kit/OvButton.h"
#include "kit/OvEditBox.h"
#include "kit/OvList.h"
#include "kit/OvText.h"
#include "kit/UIAnimatedText.h"
#include "net/FriendNetWork.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutReader.h"
#include "screens/cards/CardScreenTexts.h"
#include "screens/social/FriendLayer.h"
#include "screens/social/SocialScreens.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

PlayerVO* player() { return GameModel::getInstance()->getPlayer(); }

std::string textOf(const rapidjson::Value& json, const char* key) {
  return GameUtils::SafeGetString(GameUtils::SafeGetValue(json, key));
}
int intOf(const rapidjson::Value& json, const char* key) {
  return GameUtils::SafeGetInt(GameUtils::SafeGetValue(json, key));
}

// Changes touch and brightness together, so that a button which looks grey can't be pressed and a
// bright one can. A null button is accepted, since rows may lack their widgets.
void setActive(OvButton* button, bool on) {
  if (!button) return;
  button->setTouchEnabled(on);
  button->setBright(on);
}

// The elements of the answer's "data", each made a record; no "data" makes none.
template <class Make>
platform::Array* records(const rapidjson::Value& answer, Make make) {
  platform::Array* list = platform::Array::create();
  const rapidjson::Value& data = social_screens::member(answer, "data");
  if (data.IsArray()) {
    for (const rapidjson::Value& element : data.GetArray()) {
      // Elements that are not objects are skipped, so the result can be shorter than the JSON
      // array: two objects and a null give two records. Callers count the returned list, not the
      // answer.
      if (element.IsObject()) list->add(make(element));
    }
  }
  return list;
}

// Adds the layout to the parent and returns its root. Callers test the result for null before they
// look up children.
Widget* readLayout(Widget* parent, const char* file) {
  return platform::ui::LayoutReader::getInstance()->addWidgetFromFile(parent, file);
}

}  // namespace

// Joins the count with the player's own limit, so 12 friends under a limit of 50 read "12/50". The
// limit is read afresh at each call, but a label changes only when its panel sets it again.
std::string friendCountText(int count) {
  return std::to_string(count) + "/" + std::to_string(player()->getFriendLimit());
}

// Records

FriendInfoVO* FriendInfoVO::create(const std::string& head, const std::string& uid, const std::string& name, int level,
                                   int vip, int rank, bool canSend, bool canGet) {
  FriendInfoVO* vo = platform::make<FriendInfoVO>();
  vo->head = head, vo->uid = uid, vo->name = name, vo->level = level, vo->vip = vip, vo->rank = rank;
  vo->canSend = canSend, vo->canGet = canGet;
  return vo;
}

// The argument order differs between the three record types: here rank and ra come before vip,
// while the other two take vip before rank. All of them are plain ints, so a swapped pair compiles
// without an error and shows up only as wrong numbers in the row.
FriendNotificationListData* FriendNotificationListData::create(const std::string& head, const std::string& uid,
                                                               const std::string& name, int level, int rank, int ra,
                                                               int vip) {
  FriendNotificationListData* vo = platform::make<FriendNotificationListData>();
  vo->head = head, vo->uid = uid, vo->name = name, vo->level = level, vo->rank = rank, vo->ra = ra, vo->vip = vip;
  return vo;
}

StrangerVO* StrangerVO::create(const std::string& head, const std::string& uid, const std::string& name, int level,
                               int vip, int rank, int ra) {
  // requestSent is not a parameter because it doesn't come from the server's answer. The search
  // row sets it on the record when the player presses the button.
  StrangerVO* vo = platform::make<StrangerVO>();
  vo->head = head, vo->uid = uid, vo->name = name, vo->level = level, vo->vip = vip, vo->rank = rank, vo->ra = ra;
  return vo;
}

// Rows

bool FriendRowBase::init(const char* layoutFile) {
  if (!OvListItemRender::init()) return false;
  layout_ = readLayout(this, layoutFile);
  // A missing layout still counts as success: the row exists but has no widgets. That is why the
  // subclasses test layout_ again and showPlayer checks each pointer before using it.
  if (!layout_) return true;
  setSize(layout_->getSize());
  head_ = layout_->requireChild<platform::ui::ImageView>("HeadIcon");
  level_ = layout_->requireChild<OvText>("LevelTF");
  name_ = layout_->requireChild<OvText>("NameTF");
  vip_ = layout_->requireChild<OvText>("VipTF");
  rank_ = layout_->requireChild<OvText>("RankTF");
  return true;
}

void FriendRowBase::showPlayer(const std::string& head, int level, const std::string& name, int vip, int rank) {
  if (head_) head_->loadTexture(social_screens::headImagePath(head));
  if (level_) level_->setText(level);
  if (name_) name_->setText(name);
  if (vip_) vip_->setText(card_screens::languageText("vip") + ":" + std::to_string(vip));
  if (rank_) rank_->setText(card_screens::languageText("rank") + ":" + std::to_string(rank));
}

// Ties a button to the list event it raises. All bound buttons share one listener, and events_ is
// what lets onButton tell them apart. Returns null if there is no layout or no such button, in
// which case nothing is registered.
OvButton* FriendRowBase::bindButton(const char* name, const char* event) {
  auto* button = layout_ ? layout_->requireChild<OvButton>(name) : nullptr;
  if (!button) return nullptr;
  button->setTouchEnabled(true);
  events_.emplace_back(button, event);
  button->addTouchEventListener({this, &FriendRowBase::onButton});
  return button;
}

void FriendRowBase::onButton(platform::Object* sender, TouchEventType event) {
  if (event != TouchEventType::kEnded) return;
  // The sender is matched by pointer against the bound buttons, and the search ends at the first
  // hit. A sender that was never bound raises nothing.
  for (const auto& [button, name] : events_) {
    if (button == sender) return excuteListElemEvent(name);
  }
}

bool FriendListItemRender::init() {
  if (!FriendRowBase::init(kLayoutFile)) return false;
  // The head picture is not a bound button, so it gets its own listener, and touch has to be
  // switched on for it explicitly.
  if (auto* head = layout_ ? layout_->getChildByName("HeadIcon") : nullptr) {
    head->setTouchEnabled(true);
    head->addTouchEventListener({this, &FriendListItemRender::onHead});
  }
  get_ = bindButton("GetButton", "getGift");
  send_ = bindButton("SendButton", "givePresent");
  return true;
}

void FriendListItemRender::onHead(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) excuteListElemEvent("showFriendInfo");
}

void FriendListItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* vo = dynamic_cast<FriendInfoVO*>(data);
  if (!vo) return;
  showPlayer(vo->head, vo->level, vo->name, vo->vip, vo->rank);
  // These calls override the enabled state that bindButton gave the buttons. The flags live in the
  // record, so after a panel changes one it must refresh the list for the buttons to follow.
  setActive(get_, vo->canGet);
  setActive(send_, vo->canSend);
}

bool FriendApplyItemRender::init() {
  if (!FriendRowBase::init(kLayoutFile)) return false;
  bindButton("AgreeButton", "agreeFriendRequest");
  bindButton("RefuseButton", "refuseFriendRequest");
  return true;
}

void FriendApplyItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  if (auto* vo = dynamic_cast<FriendNotificationListData*>(data)) {
    showPlayer(vo->head, vo->level, vo->name, vo->vip, vo->rank);
  }
}

bool FriendSearchItemRender::init() {
  if (!FriendRowBase::init(kLayoutFile)) return false;
  request_ = layout_ ? layout_->requireChild<OvButton>("RequestButton") : nullptr;
  if (request_) request_->addTouchEventListener({this, &FriendSearchItemRender::onRequest});
  return true;
}

void FriendSearchItemRender::setData(platform::Object* data) {
  OvListItemRender::setData(data);
  auto* vo = dynamic_cast<StrangerVO*>(data);
  if (!vo) return;
  showPlayer(vo->head, vo->level, vo->name, vo->vip, vo->rank);
  // The state comes from the record, not from the row, so a row that is given another stranger
  // shows that stranger's state and not the previous one's.
  showRequestButton(vo->requestSent);
}

void FriendSearchItemRender::showRequestButton(bool sent) {
  if (!request_) return;
  setActive(request_, !sent);
  request_->setTitleText(card_screens::languageText(sent ? "request4FriendBtnLabel2" : "request4FriendBtnLabel"));
}

void FriendSearchItemRender::onRequest(platform::Object*, TouchEventType event) {
  auto* vo = dynamic_cast<StrangerVO*>(getData());
  if (event != TouchEventType::kEnded || !vo || vo->requestSent) return;
  // Marked before the event goes out and without waiting for the answer, so a second tap stops at
  // the check above and sends no second request.
  vo->requestSent = true;
  showRequestButton(true);
  excuteListElemEvent("friendRequestEvent");
}

// FriendListPanel

bool FriendListPanel::init() {
  if (!OvPanel::init()) return false;
  return true;
}

void FriendListPanel::initPanel() {
  OvPanel::initPanel();
  Widget* layout = readLayout(this, kLayoutFile);
  if (!layout) return;
  setSize(layout->getSize());
  if (Widget* area = layout->requireChild<Widget>("FriendList")) {
    list_ = OvList::create(FriendListItemRender::create(), area, OvListDirection::kVertical, true);
    if (list_) {
      list_->setListElemEventHandler({this, &FriendListPanel::onGivePresent}, "givePresent");
      list_->setListElemEventHandler({this, &FriendListPanel::onGetGift}, "getGift");
      list_->setListElemEventHandler({this, &FriendListPanel::onShowFriendInfo}, "showFriendInfo");
      // An empty provider stands in until the first answer, so code that walks the list finds zero
      // records instead of a null array.
      list_->setDataProvider(platform::Array::create());
    }
  }
  noFriend_ = layout->requireChild<OvButton>("noFriend");
  if (noFriend_) {
    // Hidden until a count is known. Otherwise the panel would offer the "no friends" button while
    // the first request is still running.
    noFriend_->setVisible(false);
    noFriend_->addTouchEventListener({this, &FriendListPanel::onNoFriend});
  }
  if (auto* label = layout->getChild<OvText>("friendNumLabel")) {
    label->setText(card_screens::languageText("friendNumLabel"));
  }
  if (auto* label = layout->getChild<OvText>("receiveNumLabel")) {
    label->setText(card_screens::languageText("friendReceiveNumLabel"));
  }
  friendNum_ = layout->requireChild<OvText>("friendNumTF");
  receiveNum_ = layout->requireChild<OvText>("receiveNumTF");
  friendPoints_ = layout->requireChild<OvText>("FriendNum");
  floating_ = OvAnimatedTextWithIcon::create();
  addChild(floating_, 10);
}

void FriendListPanel::onShow(OvPanel* closedPanel) {
  OvPanel::onShow(closedPanel);
  PanelWatcher* watcher = PanelWatcher::getInstance();
  // With no closed panel the list is always requested. When the player comes back from a panel
  // that just closed, it is requested only if "FriendChanged" was reported, so closing an
  // unrelated window costs no request and leaves the rows as they are.
  if (closedPanel && !watcher->hasDataChanged("FriendChanged")) return;
  // Marked as handled when the request goes out, not when the answer arrives, so a change reported
  // in between still counts at the next show.
  watcher->markDataUpdated("FriendChanged");
  refresh();
}

void FriendListPanel::refresh() {
  FriendNetWork::getInstance()->getFriendInfo({this, &FriendListPanel::onGetFriendInfoCallback});
}

void FriendListPanel::onGetFriendInfoCallback(const rapidjson::Value& answer, const std::string&) {
  // Both allowances must be stored before the records are built, because the lambda below reads
  // them. A friend can be served only if the friend's own flag is set and the allowance is not
  // used up: "sg" 1 with "send" 0 gives canSend false, and with "send" 3 it gives true.
  receive_ = GameUtils::SafeGetInt(social_screens::member(answer, "receive"));
  send_ = GameUtils::SafeGetInt(social_screens::member(answer, "send"));
  platform::Array* friends = records(answer, [&](const rapidjson::Value& json) {
    return FriendInfoVO::create(textOf(json, "p"), textOf(json, "u"), textOf(json, "n"), intOf(json, "l"),
                                intOf(json, "vip"), intOf(json, "r"), intOf(json, "sg") != 0 && send_ > 0,
                                intOf(json, "rg") != 0 && receive_ > 0);
  });
  if (list_) list_->setDataProvider(friends);
  friendCount_ = friends->count();
  RefreshExceptList();
  // Has to follow setDataProvider, because anyCanGet walks the list's current provider and would
  // otherwise judge the old records.
  RemindFunction::getInstance()->setHaveGiftRemind(anyCanGet());
}

// Redraws the counters from the stored fields without touching the rows or asking the server. Run
// it after friendCount_, receive_ or the player's friendship points change.
void FriendListPanel::RefreshExceptList() {
  if (friendNum_) friendNum_->setText(friendCountText(friendCount_));
  if (receiveNum_) receiveNum_->setText(std::to_string(receive_) + "/" + std::to_string(kDailyReceiveMaximum));
  if (friendPoints_) friendPoints_->setText(player()->getFP());
  if (noFriend_) noFriend_->setVisible(friendCount_ == 0);
}

// Takes the new total, not a difference. The rows stay as they are, so the label can be ahead of
// the list until the next friend list answer.
void FriendListPanel::setFriendCount(int count) {
  friendCount_ = count;
  RefreshExceptList();
}

bool FriendListPanel::anyCanGet() const {
  if (!list_ || !list_->getDataProvider()) return false;
  for (const auto& object : *list_->getDataProvider()) {
    const auto* vo = dynamic_cast<const FriendInfoVO*>(object.get());
    if (vo && vo->canGet) return true;
  }
  return false;
}

// Clears one flag on every friend; the member pointer selects canGet or canSend. Only the records
// change, so the caller has to refresh the list afterwards.
void FriendListPanel::clearAll(bool FriendInfoVO::*flag) {
  if (!list_ || !list_->getDataProvider()) return;
  for (const auto& object : *list_->getDataProvider()) {
    if (auto* vo = dynamic_cast<FriendInfoVO*>(object.get())) vo->*flag = false;
  }
}

void FriendListPanel::onGetGift(OvListItemRender* row) {
  auto* vo = row ? dynamic_cast<FriendInfoVO*>(row->getData()) : nullptr;
  if (!vo) return;
  pressedRow_ = row;
  // The record is held until the answer comes, since a new friend list could replace the provider
  // in the meantime and release it.
  pressedFriend_ = platform::Ref<FriendInfoVO>(vo);
  FriendNetWork::getInstance()->getGift(vo->uid, {this, &FriendListPanel::onGetGiftAnswer});
}

void FriendListPanel::onGetGiftAnswer(const rapidjson::Value& answer, const std::string&) {
  const int status = social_screens::status(answer);
  if (status == 0) {
    // Energy the answer leaves out is kept: read as 0 it would block every fight.
    if (const auto ap = GameUtils::SafeFindInt(social_screens::member(answer, "AP"))) player()->setAP(*ap);
    // The old value decides what to clear. Going from 3 to 2 turns off only the pressed friend;
    // going from 1 to 0 uses up the allowance, so every friend loses canGet. That is the same
    // result as a fresh answer with "receive" 0, without another request.
    const int before = receive_--;
    if (before == 1) {
      clearAll(&FriendInfoVO::canGet);
    } else if (pressedFriend_) {
      pressedFriend_->canGet = false;
    }
    if (list_) list_->refresh();
    // Runs after the flags are cleared, so the friend just served no longer counts. The reminder
    // stays on only while some other friend still has a gift to collect.
    RemindFunction::getInstance()->setHaveGiftRemind(before == 1 ? false : anyCanGet());
    RefreshExceptList();
  }
  card_screens::errorWarning("23007", status);
}

void FriendListPanel::onGivePresent(OvListItemRender* row) {
  auto* vo = row ? dynamic_cast<FriendInfoVO*>(row->getData()) : nullptr;
  if (!vo) return;
  pressedRow_ = row;
  pressedFriend_ = platform::Ref<FriendInfoVO>(vo);
  FriendNetWork::getInstance()->givePresent(vo->uid, {this, &FriendListPanel::onGivePresentAnswer});
}

void FriendListPanel::onGivePresentAnswer(const rapidjson::Value& answer, const std::string&) {
  const int status = social_screens::status(answer);
  card_screens::errorWarning("23006", status);
  if (status != 0) return;
  // Points the answer leaves out are kept, with nothing to float: read as 0 they would be gone.
  const std::optional<int> given = GameUtils::SafeFindInt(social_screens::member(answer, "fpoint"));
  const int points = given.value_or(player()->getFP());
  // Must be computed before setFP below, or the difference would be zero each time. With 100
  // points and an answer of 110 the text is "+10"; an unchanged total gives "0", and a loss brings
  // its own minus sign.
  const int delta = points - player()->getFP();
  if (floating_ && given) {
    // The panel's origin is the fallback when the pressed row or its button is not available.
    platform::Point at{0, 0};
    auto* row = dynamic_cast<FriendListItemRender*>(pressedRow_.get());
    if (row && row->getSendButton()) {
      // The button's position is relative to its parent inside the row, while the floating text is
      // a child of this panel. The point therefore goes through world space into the panel's own
      // space.
      at = row->getSendButton()->getParent()->convertToWorldSpace(row->getSendButton()->getPosition());
      at = convertToNodeSpace(at);
    }
    floating_->setVisible(true);
    floating_->show(delta < 1 ? std::to_string(delta) : "+" + std::to_string(delta), at, {255, 255, 255}, 20,
                    kObjectFriendshipPoint, animated_text::kRise | animated_text::kFade);
  }
  if (given) player()->setFP(*given);
  // Counts down like the gifts: from 2 to 1 only the pressed friend loses canSend, and from 1 to 0
  // all of them do, because nothing more can be sent.
  const int before = send_--;
  if (before == 1) {
    clearAll(&FriendInfoVO::canSend);
  } else if (pressedFriend_) {
    pressedFriend_->canSend = false;
  }
  if (list_) list_->refresh();
  // Comes last because it shows the player's friendship points, which were updated further up.
  RefreshExceptList();
}

void FriendListPanel::onShowFriendInfo(OvListItemRender* row) {
  // The panel doesn't open the details itself. It posts the record and leaves the opening to
  // whoever observes the notification, so it needs no pointer to the window.
  if (auto* vo = row ? dynamic_cast<FriendInfoVO*>(row->getData()) : nullptr) {
    platform::NotificationCenter::getInstance()->postNotification(kCheckFriendInfoNotification, vo);
  }
}

void FriendListPanel::onNoFriend(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) addFriendHandler_();
}

void FriendListPanel::onExit() {
  // A floating text cut off halfway must not be there when the tab comes back, so its actions are
  // stopped before the text is cleared and hidden.
  if (floating_) {
    floating_->stopAllActions();
    floating_->clear();
    floating_->setVisible(false);
  }
  OvPanel::onExit();
}

// FriendApplyLayer

void FriendApplyLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = readLayout(this, kLayoutFile);
  if (!layout) return;
  setSize(layout->getSize());
  if (Widget* area = layout->requireChild<Widget>("FriendList")) {
    list_ = OvList::create(FriendApplyItemRender::create(), area, OvListDirection::kVertical, true);
    if (list_) {
      list_->setListElemEventHandler({this, &FriendApplyLayer::onAgree}, "agreeFriendRequest");
      list_->setListElemEventHandler({this, &FriendApplyLayer::onRefuse}, "refuseFriendRequest");
      list_->setDataProvider(platform::Array::create());
    }
  }
  friendNum_ = layout->requireChild<OvText>("friendNumTF");
  if (auto* label = layout->getChild<OvText>("friendNumLabel")) {
    label->setText(card_screens::languageText("friendNumLabel"));
  }
  // Shows a count that may have been set before the label existed; setFriendCount had then only
  // stored it.
  setFriendCount(friendCount_);
}

void FriendApplyLayer::onShow(OvPanel* closedPanel) {
  OvPanel::onShow(closedPanel);
  // Requested at every show, with no check for changes as in the friend list.
  FriendNetWork::getInstance()->getFriendNotification({this, &FriendApplyLayer::onNotificationAnswer});
}

void FriendApplyLayer::setFriendCount(int count) {
  // Stored even without a label, because initPanel shows it later and onAgreeAnswer adds to it.
  friendCount_ = count;
  if (friendNum_) friendNum_->setText(friendCountText(count));
}

void FriendApplyLayer::onNotificationAnswer(const rapidjson::Value& answer, const std::string&) {
  platform::Array* requests = records(answer, [](const rapidjson::Value& json) {
    return FriendNotificationListData::create(textOf(json, "p"), textOf(json, "u"), textOf(json, "n"), intOf(json, "l"),
                                              intOf(json, "r"), intOf(json, "ra"), intOf(json, "vip"));
  });
  if (list_) list_->setDataProvider(requests);
  // Uses the number of records built, so the reminder is right even if the list could not be
  // created.
  RemindFunction::getInstance()->setFriendRequestRemind(requests->count() > 0);
}

void FriendApplyLayer::onAgree(OvListItemRender* row) {
  auto* vo = row ? dynamic_cast<FriendNotificationListData*>(row->getData()) : nullptr;
  if (!vo) return;
  // Remembers which request the answer belongs to, since onAgreeAnswer and onRefuseAnswer read
  // only the status from the answer. The reference also keeps the record alive if the list is
  // replaced before then.
  answered_ = platform::Ref<FriendNotificationListData>(vo);
  FriendNetWork::getInstance()->agreeFriendRequest(vo->uid, {this, &FriendApplyLayer::onAgreeAnswer});
}

void FriendApplyLayer::onRefuse(OvListItemRender* row) {
  auto* vo = row ? dynamic_cast<FriendNotificationListData*>(row->getData()) : nullptr;
  if (!vo) return;
  answered_ = platform::Ref<FriendNotificationListData>(vo);
  FriendNetWork::getInstance()->refuseFriendRequest(vo->uid, {this, &FriendApplyLayer::onRefuseAnswer});
}

void FriendApplyLayer::onAgreeAnswer(const rapidjson::Value& answer, const std::string&) {
  const int status = social_screens::status(answer);
  card_screens::errorWarning("23004", status);
  if (status != 0) return;
  removeAnswered();
  // One more friend is counted locally, without a new request: 12 becomes 13. This happens only
  // for status 0, so a failed agreement changes neither the list nor the count.
  setFriendCount(friendCount_ + 1);
  // The other tabs show the count too: they hear of the new friend now, not at the list's next answer.
  if (countChanged_) countChanged_(friendCount_);
}

void FriendApplyLayer::onRefuseAnswer(const rapidjson::Value& answer, const std::string&) {
  const int status = social_screens::status(answer);
  card_screens::errorWarning("23005", status);
  if (status == 0) removeAnswered();
}

void FriendApplyLayer::removeAnswered() {
  if (!list_ || !list_->getDataProvider()) return;
  // The list may have been filled again while the answer was on its way. Its records are then new
  // objects, the remembered one is not among them, and nothing is removed.
  if (answered_ && list_->getDataProvider()->contains(answered_.get())) list_->removeItem(answered_.get());
  answered_ = nullptr;
  // Counted after the removal, so answering the last request turns the reminder off.
  RemindFunction::getInstance()->setFriendRequestRemind(list_->getDataProvider()->count() > 0);
}

// FriendSearchLayer

void FriendSearchLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = readLayout(this, kLayoutFile);
  if (!layout) return;
  setSize(layout->getSize());
  if (auto* field = layout->requireChild<platform::ui::ImageView>("Input")) {
    input_ = OvEditBox::create(field);
    if (input_) {
      input_->setMaxLength(kMaxInputLength);
      input_->setPlaceHolder(card_screens::languageText("searchFriendNameInputPlaceHolder"));
    }
  }
  if (Widget* button = layout->requireChild<Widget>("SearchButton")) {
    button->addTouchEventListener({this, &FriendSearchLayer::onSearch});
  }
  if (Widget* button = layout->requireChild<Widget>("RefreshButton")) {
    button->addTouchEventListener({this, &FriendSearchLayer::onRefresh});
  }
  if (Widget* area = layout->requireChild<Widget>("FriendList")) {
    list_ = OvList::create(FriendSearchItemRender::create(), area, OvListDirection::kVertical, true);
    if (list_) {
      list_->setListElemEventHandler({this, &FriendSearchLayer::onFriendRequest}, "friendRequestEvent");
      list_->setDataProvider(platform::Array::create());
    }
  }
  friendNum_ = layout->requireChild<OvText>("friendNumTF");
  if (auto* label = layout->getChild<OvText>("friendNumLabel")) {
    label->setText(card_screens::languageText("friendNumLabel"));
  }
}

// The first show starts with the same empty search that the refresh button sends, so the tab
// doesn't wait for the player to type.
void FriendSearchLayer::onFirstShow() {
  OvPanel::onFirstShow();
  search("");
}

void FriendSearchLayer::setFriendCount(int count) {
  // Unlike FriendApplyLayer, this panel doesn't store the count. It has to build its widgets first
  // if needed, or a count that arrives before the tab was ever opened would be lost.
  if (!isInitialized()) initPanel();
  if (friendNum_) friendNum_->setText(friendCountText(count));
}

void FriendSearchLayer::search(const std::string& text) {
  // The request layer encodes the text, so whatever the player types stays inside "s".
  FriendNetWork::getInstance()->searchFriend(text, {this, &FriendSearchLayer::onSearchAnswer});
}

void FriendSearchLayer::onSearch(platform::Object*, TouchEventType event) {
  // Without an input field this falls back to the empty text, which makes it the same as a
  // refresh.
  if (event == TouchEventType::kEnded) search(input_ ? input_->getText() : "");
}

void FriendSearchLayer::onRefresh(platform::Object*, TouchEventType event) {
  if (event == TouchEventType::kEnded) search("");
}

void FriendSearchLayer::onSearchAnswer(const rapidjson::Value& answer, const std::string&) {
  platform::Array* strangers = records(answer, [](const rapidjson::Value& json) {
    return StrangerVO::create(textOf(json, "p"), textOf(json, "u"), textOf(json, "n"), intOf(json, "l"),
                              intOf(json, "vip"), intOf(json, "r"), intOf(json, "ra"));
  });
  // Replaces the whole result with new records; nothing from the previous search is merged in.
  if (list_) list_->setDataProvider(strangers);
}

void FriendSearchLayer::onFriendRequest(OvListItemRender* row) {
  auto* vo = row ? dynamic_cast<StrangerVO*>(row->getData()) : nullptr;
  // The request names the player the row shows, not the one who sends it.
  if (vo) FriendNetWork::getInstance()->sendFriendRequest(vo->uid, {this, &FriendSearchLayer::onRequestAnswer});
}

void FriendSearchLayer::onRequestAnswer(const rapidjson::Value& answer, const std::string&) {
  // Only the status is passed on here. The row had already marked its record and switched its
  // button when it was pressed.
  card_screens::errorWarning("23003", social_screens::status(answer));
}
