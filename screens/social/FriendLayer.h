/*
 * Ties the friend screens together: FriendLayer keeps the three tab panels and one details layer,
 * and has a view stack and a toggle bar for moving between the tabs. A tap on a friend leaves the
 * list tab as a notification that carries the friend's record, and FriendInfoLayer takes such a
 * record through setVO. Building is split in two: create() makes the object, and initPanel() is
 * the separate step for its contents.
 */
#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "screens/social/FriendPanels.h"

class OvButton;
class OvText;
class OvTileList;
class OvViewStack;
class ToggleButtonBar;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// FriendListPanel posts this with the tapped row's FriendInfoVO as its object, so a receiver gets
// a platform::Object* and has to cast it.
inline constexpr char kCheckFriendInfoNotification[] = "checkFriendInfoNotification";

// A friend's details: last login, campaign progress and cards, with a private chat and the end of the friendship.
// It joins the queue of the window that opens it.
class FriendInfoLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_friendInfo.json";

  static FriendInfoLayer* create() { return platform::makeInitialized<FriendInfoLayer>(); }
  void initPanel() override;
  void setVO(FriendInfoVO* vo);
  FriendInfoVO* getVO() const { return vo_; }

  void onFriendCardAnswer(const rapidjson::Value& answer, const std::string& query);
  void onBreakAnswer(const rapidjson::Value& answer, const std::string& query);
  OvTileList* getCardList() const { return cards_; }

 private:
  void showInformation(bool on);
  void onCardButton(platform::Object* sender, platform::ui::TouchEventType event);
  void onInformationButton(platform::Object* sender, platform::ui::TouchEventType event);
  void onChat(platform::Object* sender, platform::ui::TouchEventType event);
  void onBreak(platform::Object* sender, platform::ui::TouchEventType event);
  void onBreakConfirmed(int button, platform::Object* data);

  // A counted reference, because the list tab replaces its records with each friend list answer.
  // The friend shown here must outlive the list that the record came from.
  platform::Ref<FriendInfoVO> vo_;
  // The widget pointers start out null, so code that can run before they are set has to check
  // them.
  platform::ui::Widget* information_ = nullptr;
  platform::ui::Widget* cardHead_ = nullptr;
  platform::ui::ImageView* head_ = nullptr;
  OvText* level_ = nullptr;
  OvText* name_ = nullptr;
  OvText* vip_ = nullptr;
  OvText* rank_ = nullptr;
  OvText* lastLogin_ = nullptr;
  OvText* progress_ = nullptr;
  platform::ui::Widget* cardButton_ = nullptr;
  platform::ui::Widget* informationButton_ = nullptr;
  OvTileList* cards_ = nullptr;
};

// The friends window: the friend list, the search and the received requests in three tabs, with their red points.
class FriendLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_friend.json";
  // The feature the window belongs to.
  static constexpr int kFriendFeature = 14;

  static FriendLayer* create() { return platform::makeInitialized<FriendLayer>(); }
  bool init() override;
  void initPanel() override;
  bool canShow() override;
  void onShow(OvPanel* closedPanel) override;

  void onViewChanged(ViewStackPanel* view);

  FriendListPanel* getListTab() const { return listTab_; }
  FriendSearchLayer* getSearchTab() const { return searchTab_; }
  FriendApplyLayer* getApplyTab() const { return applyTab_; }
  FriendInfoLayer* getInfoLayer() const { return info_; }
  OvViewStack* getViewStack() const { return stack_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onAddFriend();
  void onCheckFriendInfo(platform::Object* vo);
  void onUpdateView(platform::Object* code);
  void onNewDay(platform::Object*);
  void onFriendCountChanged(int count);
  void showRedPoints();

  // The tabs and the details layer are held by reference, so they stay alive whether or not they
  // are attached to a parent at the moment.
  platform::Ref<FriendListPanel> listTab_;
  platform::Ref<FriendSearchLayer> searchTab_;
  platform::Ref<FriendApplyLayer> applyTab_;
  platform::Ref<FriendInfoLayer> info_;
  OvViewStack* stack_ = nullptr;
  ToggleButtonBar* tabs_ = nullptr;
  platform::ui::Widget* giftRemind_ = nullptr;
  platform::ui::Widget* requestRemind_ = nullptr;
  bool newDayRefreshPending_ = false;
  bool shownBefore_ = false;
};
