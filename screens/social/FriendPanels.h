/*
 * Declares the friend list with its daily gifts, the received friend requests and the player
 * search, each as a panel with its own row class and data class. A row takes its data object in
 * setData() and turns touches into named events; the panel's handlers receive that row, and the
 * server's answer comes back later through the panel's public callbacks. State that has to outlast
 * a row, such as the gift flags and a sent request, sits in the data objects. All three panels are
 * told the friend count through setFriendCount().
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>
#include <utility>
#include <vector>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"
#include "platform/Callback.h"

// Pointers need no more than the names, so the kit headers stay out of the files that include this
// one. A source file that calls into these classes has to include their headers itself.
class OvAnimatedTextWithIcon;
class OvButton;
class OvEditBox;
class OvList;
class OvText;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// A friend, as the friend list shows it.
class FriendInfoVO : public platform::Object {
 public:
  // The last two arguments are both bools, send first and get second, so a swapped pair still
  // compiles.
  static FriendInfoVO* create(const std::string& head, const std::string& uid, const std::string& name, int level,
                              int vip, int rank, bool canSend, bool canGet);
  std::string head, uid, name;
  int level = 0, vip = 0, rank = 0;
  // The gift flags belong to the friend and not to the row, because a reused row is given another
  // friend. Both start false, so a friend not yet filled in offers no gift.
  bool canSend = false;
  bool canGet = false;
};

// A friend request the player received.
class FriendNotificationListData : public platform::Object {
 public:
  // The integers come in a different order here: level, rank, ra, vip, against level, vip, rank in
  // FriendInfoVO and StrangerVO. All are plain ints, so a call copied from one factory to another
  // compiles and mixes up the values.
  static FriendNotificationListData* create(const std::string& head, const std::string& uid, const std::string& name,
                                            int level, int rank, int ra, int vip);
  std::string head, uid, name;
  int level = 0, rank = 0, ra = 0, vip = 0;
};

// A player the search found; the flag keeps a sent request's look while the rows are reused.
class StrangerVO : public platform::Object {
 public:
  static StrangerVO* create(const std::string& head, const std::string& uid, const std::string& name, int level,
                            int vip, int rank, int ra);
  std::string head, uid, name;
  int level = 0, vip = 0, rank = 0, ra = 0;
  bool requestSent = false;
};

// The rows of the three tabs: a layout with "HeadIcon", "LevelTF", "NameTF", "VipTF" and "RankTF", and buttons that
// raise the row's events.
class FriendRowBase : public OvListItemRender {
 public:
  using OvListItemRender::init;
  // This overload would hide the inherited init() functions, hence the using-declaration before
  // it. The derived rows override init() and have a kLayoutFile each to pass here.
  bool init(const char* layoutFile);

 protected:
  // Takes single values and not a data object, since the three data classes share no base that
  // holds these fields.
  void showPlayer(const std::string& head, int level, const std::string& name, int vip, int rank);
  // The button raises the event on touch end.
  OvButton* bindButton(const char* name, const char* event);
  platform::ui::Widget* layout_ = nullptr;

 private:
  // The listener is told the sender but no event name, so the event to raise has to be found by
  // matching the sender with the pairs in events_.
  void onButton(platform::Object* sender, platform::ui::TouchEventType event);

  // The row's buttons and the events they raise; the row's own children.
  std::vector<std::pair<platform::Object*, std::string>> events_;
  platform::ui::ImageView* head_ = nullptr;
  OvText* level_ = nullptr;
  OvText* name_ = nullptr;
  OvText* vip_ = nullptr;
  OvText* rank_ = nullptr;
};

class FriendListItemRender : public FriendRowBase {
 public:
  static constexpr char kLayoutFile[] = "_friendListItemRender.json";
  static FriendListItemRender* create() { return platform::makeInitialized<FriendListItemRender>(); }
  bool init() override;
  void setData(platform::Object* data) override;
  // Null at first, so a caller that may come before the buttons are bound has to test the result.
  OvButton* getSendButton() const { return send_; }
  OvButton* getGetButton() const { return get_; }

 protected:
  using OvListItemRender::createCloneInstance;
  // Lets the list make further rows from the one it was given. The result is a new row without
  // this row's data, and it must be of this very class: each new row class needs its own override.
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  // A handler of its own, because onButton() is private to the base class and cannot be named
  // here.
  void onHead(platform::Object* sender, platform::ui::TouchEventType event);
  OvButton* send_ = nullptr;
  OvButton* get_ = nullptr;
};

class FriendApplyItemRender : public FriendRowBase {
 public:
  static constexpr char kLayoutFile[] = "_friendNotificationListItemRender.json";
  static FriendApplyItemRender* create() { return platform::makeInitialized<FriendApplyItemRender>(); }
  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }
};

class FriendSearchItemRender : public FriendRowBase {
 public:
  static constexpr char kLayoutFile[] = "_friendSearchListItemRender.json";
  static FriendSearchItemRender* create() { return platform::makeInitialized<FriendSearchItemRender>(); }
  bool init() override;
  void setData(platform::Object* data) override;
  OvButton* getRequestButton() const { return request_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onRequest(platform::Object* sender, platform::ui::TouchEventType event);
  // Takes the state as an argument so that it can go both ways: a row that showed a sent request
  // may next show a player who has none.
  void showRequestButton(bool sent);
  OvButton* request_ = nullptr;
};

// The friend list with the daily gifts.
class FriendListPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_friendListPanel.json";
  // Gifts a player may receive a day.
  static constexpr int kDailyReceiveMaximum = 20;

  static FriendListPanel* create() { return platform::makeInitialized<FriendListPanel>(); }
  bool init() override;
  void initPanel() override;
  void onShow(OvPanel* closedPanel) override;
  void refresh();
  // There is one slot, so a second call replaces the earlier handler.
  void setAddFriendHandler(const platform::Callback<void()>& handler) { addFriendHandler_ = handler; }

  // The answer callbacks get the parsed answer and the query of the request it belongs to. The
  // query tells which request is being answered when several are under way.
  void onGetFriendInfoCallback(const rapidjson::Value& answer, const std::string& query);
  void onGetGiftAnswer(const rapidjson::Value& answer, const std::string& query);
  void onGivePresentAnswer(const rapidjson::Value& answer, const std::string& query);
  void RefreshExceptList();
  // A friend gained elsewhere (an accepted request) counts until the next answer of the list.
  void setFriendCount(int count);

  // The three counts start at 0, so before the first answer a 0 means not known yet and not used
  // up.
  int getFriendCount() const { return friendCount_; }
  int getReceiveLeft() const { return receive_; }
  int getSendLeft() const { return send_; }
  OvList* getList() const { return list_; }

 protected:
  void onExit() override;

 private:
  void onGetGift(OvListItemRender* row);
  void onGivePresent(OvListItemRender* row);
  void onShowFriendInfo(OvListItemRender* row);
  void onNoFriend(platform::Object* sender, platform::ui::TouchEventType event);
  bool anyCanGet() const;
  // The pointer to member picks the flag, so one function serves both: &FriendInfoVO::canGet names
  // the receiving flag and &FriendInfoVO::canSend the sending one.
  void clearAll(bool FriendInfoVO::*flag);

  OvList* list_ = nullptr;
  int friendCount_ = 0;
  int receive_ = 0;
  int send_ = 0;
  // Weak, because the list owns its rows and may drop this one before the answer comes; test it
  // before use.
  platform::Weak<OvListItemRender> pressedRow_;
  // Held strongly next to the weak row: the friend stays valid if the list gets new data
  // meanwhile, and still tells whom the answer concerns if the row has moved on to someone else.
  platform::Ref<FriendInfoVO> pressedFriend_;
  OvButton* noFriend_ = nullptr;
  OvText* friendNum_ = nullptr;
  OvText* receiveNum_ = nullptr;
  OvText* friendPoints_ = nullptr;
  platform::Callback<void()> addFriendHandler_;
  OvAnimatedTextWithIcon* floating_ = nullptr;
};

// The friend requests the player received.
class FriendApplyLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_friendNotification.json";

  static FriendApplyLayer* create() { return platform::makeInitialized<FriendApplyLayer>(); }
  void initPanel() override;
  void onShow(OvPanel* closedPanel) override;
  void setFriendCount(int count);
  // Told the new count when an accepted request adds a friend.
  void setFriendCountChangedHandler(const platform::Callback<void(int)>& handler) { countChanged_ = handler; }

  void onNotificationAnswer(const rapidjson::Value& answer, const std::string& query);
  void onAgreeAnswer(const rapidjson::Value& answer, const std::string& query);
  void onRefuseAnswer(const rapidjson::Value& answer, const std::string& query);

  OvList* getList() const { return list_; }
  int getFriendCount() const { return friendCount_; }

 private:
  void onAgree(OvListItemRender* row);
  void onRefuse(OvListItemRender* row);
  // The answered request leaves the list; the red point follows what is left.
  void removeAnswered();

  OvList* list_ = nullptr;
  OvText* friendNum_ = nullptr;
  int friendCount_ = 0;
  // Keeps the request alive between the press and the server's answer, when removeAnswered() needs
  // it. It has to be the object from the list, not a copy, to be found there by pointer.
  platform::Ref<FriendNotificationListData> answered_;
  // Has the signature of FriendListPanel::setFriendCount(), so it can be bound to it directly.
  platform::Callback<void(int)> countChanged_;
};

// The search for other players, and friend requests to them.
class FriendSearchLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_friendSearch.json";
  static constexpr int kMaxInputLength = 20;

  static FriendSearchLayer* create() { return platform::makeInitialized<FriendSearchLayer>(); }
  void initPanel() override;
  void onFirstShow() override;
  void setFriendCount(int count);
  void search(const std::string& text);

  void onSearchAnswer(const rapidjson::Value& answer, const std::string& query);
  void onRequestAnswer(const rapidjson::Value& answer, const std::string& query);

  OvList* getList() const { return list_; }
  OvEditBox* getInput() const { return input_; }

 private:
  void onSearch(platform::Object* sender, platform::ui::TouchEventType event);
  void onRefresh(platform::Object* sender, platform::ui::TouchEventType event);
  void onFriendRequest(OvListItemRender* row);

  OvEditBox* input_ = nullptr;
  OvList* list_ = nullptr;
  OvText* friendNum_ = nullptr;
};

// "friendNumTF": the count, "/" and the player's limit.
std::string friendCountText(int count);
