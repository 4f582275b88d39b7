/*
 * Runs the channel login screen, whose path depends on the configured platform code. On "dn",
 * entering the scene calls the Java sdkLogin method and the operate panel waits for a
 * notification; on other platforms the panel shows at once and its button starts the login. A
 * token comes back through the NotificationCenter to notificationLogin(), which picks the matching
 * GlobalManager call.
 */
#include "screens/account/LoginLayer2.h"

#include "app/GlobalManager.h"
#include "app/PlatformManager.h"
#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "platform/Log.h"
#include "platform/NotificationCenter.h"
#include "platform/ProtectedStore.h"
#include "platform/Settings.h"
#include "platform/jni/JniHelper.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr char kShellClass[] = "com/dorvan/jni/JniTestHelper";

std::string platformCode() { return StaticConfig::getInstance()->stringFromKey("platform"); }

// True when the platform code equals a whole entry of the comma-separated list: with "ab,cd", the
// code "cd" matches and "c" does not.
bool usesChannelSdk() {
  const std::string code = platformCode();
  for (const std::string& listed :
       GameUtils::split(StaticConfig::getInstance()->stringFromKey("sdkLoginPlatform"), ",")) {
    if (listed == code) return true;
  }
  return false;
}

}  // namespace

// init() registers this object as an observer, so it has to be removed before it is destroyed, or
// a later post would call a dead layer.
LoginLayer2::~LoginLayer2() { platform::NotificationCenter::getInstance()->removeAllObservers(this); }

bool LoginLayer2::init(platform::Object* argument) {
  if (!ServerChoiceLayer::init(argument)) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout) return false;
  addWidget(layout);
  operatePanel_ = layout->getChildByName("OperatePanel");
  // These stay null when the layout has no operate panel; the server choice is bound all the same.
  Widget* serverText = nullptr;
  Widget* downButton = nullptr;
  if (operatePanel_) {
    operatePanel_->setVisible(false);
    if (Widget* login = operatePanel_->getChildByName("loginButton")) {
      login->addTouchEventListener({this, &LoginLayer2::onLoginButtonClick});
    }
    serverText = operatePanel_->getChildByName("serverText");
    downButton = operatePanel_->getChildByName("downButton");
  }
  bindServerChoice(layout->getChildByName("serverPanel"), serverText, downButton);
  if (auto* version = layout->getChild<platform::ui::Label>("versionText")) {
    version->setText(platform::format("version : %s", StaticConfig::getInstance()->stringFromKey("clientVersion")));
  }
  auto* center = platform::NotificationCenter::getInstance();
  center->addObserver({this, &LoginLayer2::showOperatePanel}, kShowOperateNotification);
  center->addObserver({this, &LoginLayer2::notificationLogin}, PlatformCallbacks::kSdkLoginNotification);
  return true;
}

void LoginLayer2::onEnter() {
  ServerChoiceLayer::onEnter();
  if (platformCode() == "dn") {
    platform::JniHelper::MethodInfo method;
    // "()V" is a method without arguments or result, so the outcome of the Java login can't be
    // read here and has to arrive as a notification.
    if (platform::JniHelper::getStaticMethodInfo(method, kShellClass, "sdkLogin", "()V")) {
      platform::JniHelper::call(method, {});
    }
    // Returning here skips showOperatePanel(), so the panel stays hidden until
    // kShowOperateNotification is posted.
    return;
  }
  showOperatePanel();
}

void LoginLayer2::showOperatePanel(platform::Object*) {
  if (operatePanel_) operatePanel_->setVisible(true);
}

void LoginLayer2::onLoginButtonClick(platform::Object*, TouchEventType type) {
  if (type != TouchEventType::kEnded) return;
  platform::logInfo("---------login game--------");
  // A platform outside the SDK list logs in with the stored account and password instead of asking
  // the channel.
  if (!usesChannelSdk()) {
    GlobalManager::getInstance()->login(platform::Settings::getInstance()->getString("account"),
                                        platform::ProtectedStore::getInstance()->getString("password"));
    return;
  }
  PlatformManager::getInstance()->getAndroidManager()->SdkLogin(0);
}

void LoginLayer2::notificationLogin(platform::Object* payload) {
  const auto* token = dynamic_cast<platform::String*>(payload);
  // A payload that is null or not a platform::String is ignored.
  if (!token) return;
  // The list is tested first, so a "dn" that is also listed takes loginSdk(). A token on a
  // platform that fits neither test is dropped.
  if (usesChannelSdk()) {
    GlobalManager::getInstance()->loginSdk(token->getValue(), "", "", "", "");
  } else if (platformCode() == "dn") {
    GlobalManager::getInstance()->logindunelsdk(token->getValue());
  }
}
