#pragma once

#include "platform/Object.h"
#include "screens/account/LoginNote.h"
#include "screens/account/ServerChoiceLayer.h"

// The account login scene: the server choice, the login with the stored account, trial play, binding a trial player
// to an account, and the way to log in with another account. "loginStep" decides which buttons show.
class LoginLayer : public ServerChoiceLayer {
 public:
  static constexpr char kLayoutFile[] = "_login.json";

  static LoginLayer* create(platform::Object* argument) { return platform::makeInitialized<LoginLayer>(argument); }
  LoginLayer();
  ~LoginLayer() override;

  using ServerChoiceLayer::init;
  bool init(platform::Object* argument) override;

  // 2: after a trial; 3: after an account login; 0, 1: a fresh device; other values change nothing.
  void setButton(int step);

  void onLoginButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  void onTestPlayButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  void onBindButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  void onLoginHalfButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  void onAccountLoginClick(platform::Object* sender, platform::ui::TouchEventType type);

 protected:
  void onEnter() override;

 private:
  void login();
  void testPlay();

  platform::ui::Widget* loginButton_ = nullptr;
  platform::ui::Widget* testPlayButton_ = nullptr;
  platform::ui::Widget* bindButton_ = nullptr;
  platform::ui::Widget* loginHalfButton_ = nullptr;
  platform::ui::Widget* lastAccountText_ = nullptr;
  platform::Ref<LoginNote> loginNote_;
};
