#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvLayer.h"
#include "app/OvPanel.h"
#include "kit/OvEditBox.h"
#include "platform/Scene.h"
#include "platform/ui/CheckBox.h"

// The user agreement, opened from the registration scene.
class AgreementLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_agreement.json";

  static AgreementLayer* create() { return platform::makeInitialized<AgreementLayer>(); }
  bool init() override;
  void initPanel() override;
};

// Registers a new account, or in bind mode turns this device's trial player into an account; either way it then logs
// in with it.
class RegisterLayer : public OvLayer {
 public:
  static constexpr char kLayoutFile[] = "_lo_register.json";

  // Any argument selects bind mode.
  static RegisterLayer* create(platform::Object* argument) {
    return platform::makeInitialized<RegisterLayer>(argument);
  }

  using OvLayer::init;
  bool init(platform::Object* argument) override;

  void onRegisterButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  void onBindButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  void onBackButtonClick(platform::Object* sender, platform::ui::TouchEventType type);
  void onReadButtonClick(platform::Object* sender, platform::ui::TouchEventType type);

  void HTTP_RECEIVE_Register(const rapidjson::Value& answer, const std::string& query);
  void HTTP_RECEIVE_Bind(const rapidjson::Value& answer, const std::string& query);
  void onRegisterSucceed(const std::string& account, const std::string& password);

 private:
  // The toast or warning of the first rule the inputs break; true when they keep them all.
  bool validate() const;
  void onAnswer(const rapidjson::Value& answer, const std::string& query, bool bind);

  OvEditBox* accountInput_ = nullptr;
  OvEditBox* passwordInput_ = nullptr;
  OvEditBox* passwordRepeatInput_ = nullptr;
  platform::ui::CheckBox* agreement_ = nullptr;
};
