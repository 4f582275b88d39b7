#pragma once

#include "platform/Object.h"
#include "screens/account/ServerChoiceLayer.h"

// The channel-SDK login scene: the Android shell runs the channel's login and posts "SDK_APPLY_LOGIN" with the token,
// which logs in on the chosen server.
class LoginLayer2 : public ServerChoiceLayer {
 public:
  static constexpr char kLayoutFile[] = "_login2.json";
  static constexpr char kShowOperateNotification[] = "SDK_LOGIN";

  static LoginLayer2* create(platform::Object* argument) { return platform::makeInitialized<LoginLayer2>(argument); }
  ~LoginLayer2() override;

  using ServerChoiceLayer::init;
  bool init(platform::Object* argument) override;

  void onLoginButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  // The payload is the channel's login token.
  void notificationLogin(platform::Object* token);
  void showOperatePanel(platform::Object* = nullptr);

 protected:
  void onEnter() override;

 private:
  platform::ui::Widget* operatePanel_ = nullptr;
};
