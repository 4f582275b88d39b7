#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "screens/cards/ShowWindowNotificationData.h"

class OvText;
class OvTileList;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// The public profile of another player: head image, name, rank, level, privilege level and the cards of the
// player's army, with a private chat and a friend request. It fills itself from the answer of 23009.
class OtherPlayerLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_otherplayers.json";

  // A new popup; the panel is built on its first show.
  static OtherPlayerLayer* create() { return platform::makeInitialized<OtherPlayerLayer>(); }
  // The whole opening in one call: a new popup asked of the hub through the notification (the chat window uses
  // "showWindowInChatPanelNotification"), over the open window's queue (its own queue when none is open), then
  // filled for that player.
  static OtherPlayerLayer* showPlayer(const std::string& uid,
                                      const char* notification = kShowWindowInMainLayerNotification);

  bool init() override;
  void initPanel() override;

  // Stores the uid and asks the server for the profile.
  void setUserId(const std::string& uid);
  void getFriendCardCallback(const rapidjson::Value& answer, const std::string& query);

  const std::string& getUserId() const { return uid_; }
  const std::string& getNickname() const { return nickname_; }
  OvTileList* getCardList() const { return cards_; }

 private:
  void onClose(platform::Object* sender, platform::ui::TouchEventType event);
  void onChat(platform::Object* sender, platform::ui::TouchEventType event);
  void onFriendRequest(platform::Object* sender, platform::ui::TouchEventType event);
  void onFriendRequestAnswer(const rapidjson::Value& answer, const std::string& query);

  std::string uid_;
  std::string nickname_;
  OvText* name_ = nullptr;
  OvText* rank_ = nullptr;
  OvText* level_ = nullptr;
  OvText* vip_ = nullptr;
  platform::ui::ImageView* head_ = nullptr;
  platform::ui::Widget* cardHead_ = nullptr;
  OvTileList* cards_ = nullptr;
};
