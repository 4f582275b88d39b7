#pragma once

#include "app/OvLayer.h"
#include "kit/OvEditBox.h"
#include "platform/Scene.h"

// Login with an account typed in, or with the account the registration scene has just found bound to this device.
class LoginWithAccountLayer : public OvLayer {
 public:
  static constexpr char kLayoutFile[] = "_loginWithAccount.json";

  // A text argument is the account just bound; anything else shows the stored account.
  static LoginWithAccountLayer* create(platform::Object* argument) {
    return platform::makeInitialized<LoginWithAccountLayer>(argument);
  }
  static platform::Scene* scene(platform::Object* argument);

  using OvLayer::init;
  bool init(platform::Object* argument) override;

  void onLoginButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  void onCancelButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  void onCreateNewAccountButtonClick(platform::Object* sender, platform::ui::TouchEventType type);

 protected:
  void onEnter() override;

 private:
  OvEditBox* accountInput_ = nullptr;
  OvEditBox* passwordInput_ = nullptr;
  bool justBound_ = false;
};
