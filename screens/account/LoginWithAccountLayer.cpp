/*
 * Lets the player log in with a typed account, with the boxes filled in beforehand from one of two
 * sources. The argument given to init() decides which: a text is an account just found bound,
 * anything else falls back to the stored credentials. The login button then sends whatever the
 * boxes hold to GlobalManager.
 */
#include "screens/account/LoginWithAccountLayer.h"

#include "app/GameNotificationManager.h"
#include "app/GlobalManager.h"
#include "app/OvSceneManager.h"
#include "app/SceneTag.h"
#include "app/base/StaticData.h"
#include "platform/ProtectedStore.h"
#include "platform/Settings.h"
#include "platform/ui/LayoutReader.h"
#include "screens/account/AccountInputs.h"
#include "screens/account/AccountScenes.h"
#include "screens/account/RegisterLayer.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

platform::Scene* LoginWithAccountLayer::scene(platform::Object* argument) {
  return AccountScenes::wrap(create(argument), kSceneAccountLogin);
}

bool LoginWithAccountLayer::init(platform::Object* argument) {
  if (!OvLayer::init(argument)) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout) return false;
  addWidget(layout);
  const auto bind = [&](const char* name, void (LoginWithAccountLayer::*handler)(platform::Object*, TouchEventType)) {
    if (Widget* widget = layout->getChildByName(name)) widget->addTouchEventListener({this, handler});
  };
  bind("LoginButton", &LoginWithAccountLayer::onLoginButtonClick);
  bind("CancelButton", &LoginWithAccountLayer::onCancelButtonClick);
  bind("CreateNewAccountButton", &LoginWithAccountLayer::onCreateNewAccountButtonClick);
  // Either input may be null when the layout has no such image, hence the checks below; textOf()
  // reads a null box as empty text.
  accountInput_ = AccountInputs::replaceInput(layout, "accountInput", "accountInputPlaceHolder", 32, false);
  if (accountInput_) accountInput_->setReturnType(platform::ui::EditBox::ReturnType::kSend);
  passwordInput_ = AccountInputs::replaceInput(layout, "passwordInput", "passwordInputPlaceHolder", 40, true);

  // The cast also gives null for a null argument, so a plain open takes the stored account. For a
  // bound account the password box stays empty, since the stored password may belong to another
  // account.
  if (const auto* bound = dynamic_cast<platform::String*>(argument)) {
    if (accountInput_) accountInput_->setText(bound->getValue());
    justBound_ = true;
  } else {
    const std::string account = platform::Settings::getInstance()->getString("account");
    if (!account.empty()) {
      if (accountInput_) accountInput_->setText(account);
      if (passwordInput_) passwordInput_->setText(platform::ProtectedStore::getInstance()->getString("password"));
    }
  }
  return true;
}

void LoginWithAccountLayer::onEnter() {
  OvLayer::onEnter();
  // init() runs before wrap() has put the layer into a scene, so it only sets the flag and the
  // message waits until here. Clearing the flag shows it once, not again when onEnter() runs after
  // a return from the registration scene.
  if (!justBound_) return;
  justBound_ = false;
  GameNotificationManager::getInstance()->showNotification(
      OvLanguage::getInstance()->stringFromKey("theAccountYouInputHasBeenBinded"));
}

void LoginWithAccountLayer::onLoginButtonClick(platform::Object*, TouchEventType type) {
  if (type != TouchEventType::kEnded) return;
  GlobalManager::getInstance()->login(AccountInputs::textOf(accountInput_), AccountInputs::textOf(passwordInput_));
}

void LoginWithAccountLayer::onCancelButtonClick(platform::Object*, TouchEventType type) {
  // LoginLayer opens this scene with kScenePush, so popping it leads back there.
  if (type == TouchEventType::kEnded) OvSceneManager::sharedManager()->PopScene();
}

void LoginWithAccountLayer::onCreateNewAccountButtonClick(platform::Object*, TouchEventType type) {
  if (type != TouchEventType::kEnded) return;
  AccountScenes::open(RegisterLayer::create(nullptr), kSceneRegister, kScenePush);
}
