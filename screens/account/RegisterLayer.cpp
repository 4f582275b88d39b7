#include "screens/account/RegisterLayer.h"

#include <rapidjson/document.h>

#include "app/GameNotificationManager.h"
#include "app/GlobalManager.h"
#include "app/OvSceneManager.h"
#include "app/PlatformManager.h"
#include "app/PopupManager.h"
#include "app/SceneTag.h"
#include "app/base/GameUtils.h"
#include "app/base/PanelName.h"
#include "app/base/StaticData.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "net/GameNetWork.h"
#include "net/LoginNetWork.h"
#include "platform/Log.h"
#include "platform/ProtectedStore.h"
#include "platform/Settings.h"
#include "platform/jni/JniHelper.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ScrollView.h"
#include "screens/account/AccountInputs.h"
#include "screens/account/AccountScenes.h"
#include "screens/account/LoginWithAccountLayer.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr char kShellClass[] = "com/zelk/dunel/ovaro";
constexpr int kStatusAlreadyBound = 2;

std::string platformCode() { return StaticConfig::getInstance()->stringFromKey("platform"); }
bool usesUnifiedAccount() { return StaticConfig::getInstance()->stringFromKey("useUnifiedAccount") == "true"; }
std::string language(const char* key) { return OvLanguage::getInstance()->stringFromKey(key); }

const rapidjson::Value& head(const rapidjson::Value& answer) {
  return answer.IsArray() && !answer.Empty() ? answer[0] : answer;
}
int statusOf(const rapidjson::Value& answer) {
  const rapidjson::Value& first = head(answer);
  return first.IsObject() && first.HasMember("status") ? GameUtils::SafeGetInt(first["status"]) : -1;
}

}  // namespace

// AgreementLayer

bool AgreementLayer::init() {
  if (!OvPanel::init()) return false;
  panelName_ = kPanelAgreement;
  return true;
}

void AgreementLayer::initPanel() {
  OvPanel::initPanel();
  Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout) return;
  addChild(layout);
  if (Widget* back = layout->getChildByName("BackButton")) {
    back->addTouchEventListener({this, &AgreementLayer::onCloseBtnClicked});
  }
  auto* scroll = layout->getChild<platform::ui::ScrollView>("ScrollView");
  auto* content = scroll ? scroll->getChild<platform::ui::Label>("Content") : nullptr;
  if (!content) return;
  content->setTextAreaSize({scroll->getSize().width, 0});
  content->setText(language("Agreement"));
  const platform::Size text = content->getSize();
  scroll->setInnerContainerSize(text);
  content->setAnchorPoint({0, 1});
  content->setPosition({0, std::max(text.height, scroll->getSize().height)});
}

// RegisterLayer

bool RegisterLayer::init(platform::Object* argument) {
  if (!OvLayer::init(argument)) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile(kLayoutFile);
  if (!layout) return false;
  addWidget(layout);
  const bool bindMode = argument != nullptr;
  const auto bind = [&](const char* name, void (RegisterLayer::*handler)(platform::Object*, TouchEventType)) {
    Widget* widget = layout->getChildByName(name);
    if (widget) widget->addTouchEventListener({this, handler});
    return widget;
  };
  if (Widget* registerButton = bind("registerButton", &RegisterLayer::onRegisterButtonClick)) {
    registerButton->setVisible(!bindMode);
  }
  if (Widget* bindButton = bind("bindButton", &RegisterLayer::onBindButtonClick)) bindButton->setVisible(bindMode);
  bind("backButton", &RegisterLayer::onBackButtonClick);
  bind("read", &RegisterLayer::onReadButtonClick);
  accountInput_ = AccountInputs::replaceInput(layout, "accountInput", "accountInputPlaceHolder", 28, false);
  passwordInput_ = AccountInputs::replaceInput(layout, "passwordInput", "passwordInputPlaceHolder", 28, true);
  passwordRepeatInput_ =
      AccountInputs::replaceInput(layout, "passwordRepeatInput", "passwordConfirmInputPlaceHolder", 28, true);
  agreement_ = layout->getChild<platform::ui::CheckBox>("CheckBox");
  if (agreement_) {
    agreement_->setTouchEnabled(true);
    agreement_->setSelectedState(true);
  }
  if (platformCode() == "dn") {
    platform::logInfo("jni:createRole");
    platform::JniHelper::MethodInfo method;
    if (platform::JniHelper::getStaticMethodInfo(method, kShellClass, "createRole", "()V")) {
      platform::JniHelper::call(method, {});
    }
  }
  return true;
}

bool RegisterLayer::validate() const {
  GameNotificationManager* notes = GameNotificationManager::getInstance();
  const std::string password = AccountInputs::textOf(passwordInput_);
  if (!AccountInputs::isValidAccount(AccountInputs::textOf(accountInput_))) {
    notes->showNotification(language("invalidAccountNoti"));
    return false;
  }
  if (!AccountInputs::isValidPassword(password)) {
    notes->showNotification(language("invalidPasswordNoti"));
    return false;
  }
  if (password != AccountInputs::textOf(passwordRepeatInput_)) {
    notes->Warning("registerErrorPassword", true);
    return false;
  }
  if (!agreement_ || !agreement_->getSelectedState()) {
    notes->Warning("registerErrorAgreement", true);
    return false;
  }
  return true;
}

void RegisterLayer::onRegisterButtonClick(platform::Object*, TouchEventType type) {
  if (type != TouchEventType::kEnded || !validate()) return;
  const std::string account = AccountInputs::textOf(accountInput_);
  const std::string password = AccountInputs::textOf(passwordInput_);
  if (usesUnifiedAccount()) {
    LoginNetWork::getInstance()->register_unified(platformCode(), account, password,
                                                  {this, &RegisterLayer::HTTP_RECEIVE_Register});
  } else {
    LoginNetWork::getInstance()->registerAccount(platformCode(), account, password,
                                                 {this, &RegisterLayer::HTTP_RECEIVE_Register});
  }
}

void RegisterLayer::onBindButtonClick(platform::Object*, TouchEventType type) {
  if (type != TouchEventType::kEnded || !validate()) return;
  const std::string account = AccountInputs::textOf(accountInput_);
  const std::string password = AccountInputs::textOf(passwordInput_);
  const std::string device = PlatformManager::getInstance()->getDeviceId();
  if (usesUnifiedAccount()) {
    LoginNetWork::getInstance()->bindAccount_Plat(account, password, device, {this, &RegisterLayer::HTTP_RECEIVE_Bind});
  } else {
    LoginNetWork::getInstance()->bindAccount(platformCode(), account, password, device,
                                             {this, &RegisterLayer::HTTP_RECEIVE_Bind});
  }
}

void RegisterLayer::onBackButtonClick(platform::Object*, TouchEventType type) {
  if (type == TouchEventType::kEnded) OvSceneManager::sharedManager()->PopScene();
}

void RegisterLayer::onReadButtonClick(platform::Object*, TouchEventType type) {
  if (type != TouchEventType::kEnded) return;
  PopupManager* popups = PopupManager::getInstance();
  if (OvPanel* showing = popups->getShowingPanel(kPanelAgreement)) {
    showing->beforeHide();
    return;
  }
  popups->addPopup(AgreementLayer::create(), nullptr, kPanelAgreement);
}

void RegisterLayer::HTTP_RECEIVE_Register(const rapidjson::Value& answer, const std::string& query) {
  onAnswer(answer, query, false);
}

void RegisterLayer::HTTP_RECEIVE_Bind(const rapidjson::Value& answer, const std::string& query) {
  onAnswer(answer, query, true);
}

void RegisterLayer::onAnswer(const rapidjson::Value& answer, const std::string& query, bool bind) {
  const std::string code = GameNetWork::getParameter(query, "o=");
  const int status = statusOf(answer);
  if (status == 0) {
    if (code == "10014" || code == "10023") {
      GameModel* model = GameModel::getInstance();
      model->puid = GameUtils::SafeGetString(GameUtils::SafeGetValue(head(answer), "puid"));
      model->sign = GameUtils::SafeGetString(GameUtils::SafeGetValue(head(answer), "sign"));
      model->unifiedTime = GameUtils::SafeGetInt(GameUtils::SafeGetValue(head(answer), "time"));
    }
    // getParameter decodes, so a password holding "&" or "%" comes back whole.
    onRegisterSucceed(GameNetWork::getParameter(query, "account="), GameNetWork::getParameter(query, "psw="));
    return;
  }
  GameNotificationManager::getInstance()->ErrorWarning(code, status);
  if (bind && status == kStatusAlreadyBound) {
    const std::string bound = GameUtils::SafeGetString(GameUtils::SafeGetValue(head(answer), "bindedAccount"));
    OvSceneManager::sharedManager()->SetCurrentScene(LoginWithAccountLayer::scene(platform::String::create(bound)),
                                                     kScenePush);
  }
}

void RegisterLayer::onRegisterSucceed(const std::string& account, const std::string& password) {
  GameModel::getInstance()->getPlayer()->account = account;
  platform::Settings* settings = platform::Settings::getInstance();
  settings->setString("account", account);
  platform::ProtectedStore::getInstance()->setString("password", password);
  settings->setString("loginStep", "3");
  OvSceneManager::sharedManager()->PopScene();
  if (usesUnifiedAccount()) {
    GlobalManager::getInstance()->login_branch_unified();
  } else {
    GlobalManager::getInstance()->login(account, password);
  }
}
