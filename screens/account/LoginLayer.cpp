/*
 * Builds the account login screen from its layout and chooses the visible buttons by the saved
 * "loginStep". init() loads the layout, binds the touch handlers and keeps the widgets that
 * onEnter() changes, so the stored account and step are read each time onEnter() runs rather than
 * once at creation. The handlers act when a touch ends: they pass the stored credentials to
 * GlobalManager, start a trial, or push another account scene.
 */
#include "screens/account/LoginLayer.h"

#include "app/GameNotificationManager.h"
#include "app/GlobalManager.h"
#include "app/PopupManager.h"
#include "app/base/PanelName.h"
#include "app/base/StaticData.h"
#include "kit/OvAssetsManager.h"
#include "platform/ParticleSystem.h"
#include "platform/ProtectedStore.h"
#include "platform/Settings.h"
#include "platform/Text.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"
#include "screens/account/AccountScenes.h"
#include "screens/account/LoginNote.h"
#include "screens/account/LoginWithAccountLayer.h"
#include "screens/account/RegisterLayer.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// The account is kept in Settings and the password in ProtectedStore. LoginLayer2 and
// LoginWithAccountLayer read the same two keys, so a renamed key has to change there too.
std::string storedAccount() { return platform::Settings::getInstance()->getString("account"); }
std::string storedPassword() { return platform::ProtectedStore::getInstance()->getString("password"); }
std::string language(const char* key) { return OvLanguage::getInstance()->stringFromKey(key); }

void setShown(Widget* widget, bool shown) {
  if (widget) widget->setVisible(shown);
}

}  // namespace

// The note is created once and held by the Ref, so later entries reuse the same panel instead of
// building another.
LoginLayer::LoginLayer() : loginNote_(LoginNote::create()) {}

LoginLayer::~LoginLayer() = default;

bool LoginLayer::init(platform::Object* argument) {
  if (!ServerChoiceLayer::init(argument)) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout) return false;
  addWidget(layout);
  // Returns the widget, or null when the layout has no child of that name; the button members may
  // therefore stay null, which setShown() accepts.
  const auto bind = [&](const char* name, void (LoginLayer::*handler)(platform::Object*, TouchEventType)) {
    Widget* widget = layout->getChildByName(name);
    if (widget) widget->addTouchEventListener({this, handler});
    return widget;
  };
  loginButton_ = bind("loginButton", &LoginLayer::onLoginButtonClick);
  testPlayButton_ = bind("TestPlayButton", &LoginLayer::onTestPlayButtonClick);
  bindButton_ = bind("BindingButton", &LoginLayer::onBindButtonClick);
  loginHalfButton_ = bind("loginHalfButton", &LoginLayer::onLoginHalfButtonClick);
  if (Widget* fire = layout->getChildByName("fireNode")) OvAssetsManager::addAnimateTo(fire, "loadingAction2", true);
  if (Widget* particles = layout->getChildByName("particleNode")) {
    const std::string file = DynamicConfig::getInstance()->stringFromKey("loginParticle");
    if (!file.empty()) {
      if (platform::ParticleSystem* system = platform::ParticleSystem::create(file)) particles->addChild(system);
    }
  }
  bindServerChoice(layout->getChildByName("serverPanel"), layout->getChildByName("serverText"),
                   layout->getChildByName("downButton"));
  lastAccountText_ = layout->getChildByName("LastLoginInAccount");
  if (auto* version = layout->getChild<platform::ui::Label>("versionText")) {
    version->setText("v" + StaticConfig::getInstance()->stringFromKey("clientVersion"));
  }
  if (Widget* accountLogin = bind("accountLogin", &LoginLayer::onAccountLoginClick))
    accountLogin->setTouchEnabled(true);
  if (Widget* fcm = layout->getChildByName("FCM"))
    fcm->setVisible(StaticConfig::getInstance()->stringFromKey("platform") == "jt");
  return true;
}

void LoginLayer::onEnter() {
  ServerChoiceLayer::onEnter();
  platform::Array* notices = GlobalManager::getInstance()->getNotices();
  // The popup needs at least one notice, and isShowing() keeps a panel that is already up from
  // being added a second time.
  if (loginNote_ && notices && !notices->empty() && !loginNote_->isShowing()) {
    PopupManager::getInstance()->addPopup(loginNote_, nullptr, kPanelLoginNote);
  }
  const int step = platform::parseInt(platform::Settings::getInstance()->getString("loginStep"));
  setButton(step);
  if (auto* label = dynamic_cast<platform::ui::Label*>(lastAccountText_)) {
    const std::string account = storedAccount();
    // A stored account takes precedence over the step. Without one, step 2 shows the
    // "trialAccount" text and other steps show "accountInputEntrance".
    label->setText(!account.empty() ? account : language(step == 2 ? "trialAccount" : "accountInputEntrance"));
  }
}

// Steps 0 and 1 show the half and trial buttons, step 2 the half and bind buttons, and step 3 the
// login button alone. The range check comes first, so a step such as 4 leaves the current
// visibility untouched.
void LoginLayer::setButton(int step) {
  if (step < 0 || step > 3) return;
  setShown(loginHalfButton_, step != 3);
  setShown(bindButton_, step == 2);
  setShown(testPlayButton_, step < 2);
  setShown(loginButton_, step == 3);
}

void LoginLayer::login() { GlobalManager::getInstance()->login(storedAccount(), storedPassword()); }

void LoginLayer::testPlay() { GlobalManager::getInstance()->testPlay(); }

void LoginLayer::onLoginButtonClick(platform::Object*, TouchEventType type) {
  if (type == TouchEventType::kEnded) login();
}

void LoginLayer::onTestPlayButtonClick(platform::Object*, TouchEventType type) {
  if (type == TouchEventType::kEnded) testPlay();
}

void LoginLayer::onLoginHalfButtonClick(platform::Object*, TouchEventType type) {
  if (type != TouchEventType::kEnded) return;
  // The stored account decides here, not the step: at step 2 with no stored account, this button
  // goes on with trial play.
  if (!storedAccount().empty()) {
    login();
  } else {
    testPlay();
  }
}

void LoginLayer::onBindButtonClick(platform::Object*, TouchEventType type) {
  if (type != TouchEventType::kEnded) return;
  // The "Bind" text sets this call apart from the plain registration, which passes a null
  // argument.
  AccountScenes::open(RegisterLayer::create(platform::String::create("Bind")), kSceneRegister, kScenePush);
}

void LoginLayer::onAccountLoginClick(platform::Object*, TouchEventType type) {
  if (type != TouchEventType::kEnded) return;
  AccountScenes::open(LoginWithAccountLayer::create(nullptr), kSceneAccountLogin, kScenePush);
}
