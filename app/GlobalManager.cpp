#include "app/GlobalManager.h"

#include <rapidjson/document.h>

#include <limits>
#include <optional>

#include "app/GameNotificationManager.h"
#include "app/OvSceneManager.h"
#include "app/PlatformManager.h"
#include "app/PopupManager.h"
#include "app/SceneTag.h"
#include "app/ShellScreens.h"
#include "app/base/GameUtils.h"
#include "app/base/OvMusicManager.h"
#include "app/base/OvTimeManager.h"
#include "app/base/StaticData.h"
#include "data/CardFunction.h"
#include "data/GameModel.h"
#include "data/PlayerVO.h"
#include "data/RemindFunction.h"
#include "net/ChatNetWork.h"
#include "net/GameNetWork.h"
#include "net/LoginNetWork.h"
#include "net/NetConnection.h"
#include "platform/Log.h"
#include "platform/ProtectedStore.h"
#include "platform/Settings.h"
#include "platform/jni/JniHelper.h"

namespace {

constexpr char kDialogClass[] = "com/dorvan/jni/JniTestHelper";
// The codes whose "account" is a channel's login token rather than an account name.
bool isChannelLogin(const std::string& code) { return code == "10019" || code == "10020" || code == "10024"; }

std::string platformCode() { return StaticConfig::getInstance()->stringFromKey("platform"); }

bool usesUnifiedAccount() { return StaticConfig::getInstance()->stringFromKey("useUnifiedAccount") == "true"; }

// The answer's first element, which carries "status".
const rapidjson::Value& head(const rapidjson::Value& answer) {
  if (answer.IsArray() && !answer.Empty()) return answer[0];
  return answer;
}

int statusOf(const rapidjson::Value& answer) {
  const rapidjson::Value& first = head(answer);
  return first.IsObject() && first.HasMember("status") ? GameUtils::SafeGetInt(first["status"]) : -1;
}

const rapidjson::Value& memberOf(const rapidjson::Value& answer, const char* name) {
  return GameUtils::SafeGetValue(head(answer), name);
}

// Whether a successful login answer carries a player: a login key and a player id, each a text that is not empty or
// an integer. Without them (nulls, values of other types) the hub would open on an empty model whose every request
// the server refuses; such an answer is as unreadable as one that is not JSON, and is told as such.
bool carriesPlayer(const rapidjson::Value& answer) {
  if (!head(answer).IsObject()) return false;
  for (const char* name : {"key", "uid"}) {
    const rapidjson::Value& value = memberOf(answer, name);
    const bool text = value.IsString() && value.GetStringLength() > 0;
    if (!text && !GameUtils::isIntegerWithin(value, std::numeric_limits<long long>::min(),
                                             std::numeric_limits<long long>::max())) {
      return false;
    }
  }
  return true;
}

void refuseLogin(const std::string& code) {
  platform::logError("login answer to request %s carries no usable player", code);
  if (EnvelopeUi* ui = GameNetWork::getEnvelopeUi()) ui->showAlert(GameNetWork::jasonParseErrorMsg);
}

// The member as an int, or nothing when it is missing or no integer: a member of the wrong type counts as absent.
std::optional<int> integerOf(const rapidjson::Value& answer, const char* name) {
  long long value = 0;
  if (!GameUtils::isIntegerWithin(memberOf(answer, name), std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max(), &value)) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

// An error answer carries no clock, and a clock that is no integer is none: read as 0 it would put the server clock
// in 1970 and start a new day.
void setServerClock(const rapidjson::Value& answer) {
  if (const std::optional<int> systime = integerOf(answer, "systime")) {
    OvTimeManager::getInstance()->setSystemTime(*systime);
  }
}

}  // namespace

GlobalManager::GlobalManager() : common_(CommonNetWork::create()) {}

GlobalManager::~GlobalManager() = default;

void GlobalManager::setIsLogin(bool on) {
  if (on == isLogin_) return;
  isLogin_ = on;
  if (on) {
    OvMusicManager::getInstance()->playNormalMusic();
    OvTimeManager::getInstance()->start();
    OvTimeManager::getInstance()->addMinuteEventListener({this, &GlobalManager::minuteEventListener});
    if (BattleSceneHooks* battle = BattleSceneHooks::get()) battle->createBattleScene();
    return;
  }
  OvMusicManager::getInstance()->stopBackgroundMusic();
  GameModel::destory();
  OvTimeManager::getInstance()->stop(true);
  CardFunction::destory();
  if (BattleSceneHooks* battle = BattleSceneHooks::get()) battle->destroyBattleScene();
  RemindFunction::destory();
  ChatNetWork::getInstance()->chatInfoList->clear();
  PopupManager::getInstance()->removeAllPopup();
}

void GlobalManager::login(const std::string& account, const std::string& password) {
  const std::string platform = platformCode();
  if (platform == "dn") {
    // That edition logs in inside the Android shell, which is told the game server.
    platform::JniHelper::MethodInfo method;
    if (!platform::JniHelper::getStaticMethodInfo(method, kDialogClass, "showLoginDialog", "(Ljava/lang/String;)V")) {
      platform::logInfo("jni:not exist");
      return;
    }
    platform::logInfo("jni:exist");
    GameServerVO* server = NetConnection::getInstance()->getGameServer();
    const std::string url = server ? server->getUrl() : std::string();
    platform::logInfo("server id %s", url);
    platform::JniHelper::call(method, {url});
    return;
  }
  if (usesUnifiedAccount()) {
    LoginNetWork::getInstance()->login_unified(platform, account, password,
                                               {this, &GlobalManager::HTTP_RECEIVE_Login_unified});
  } else {
    LoginNetWork::getInstance()->login(platform, account, password, {this, &GlobalManager::HTTP_RECEIVE_Login});
  }
}

void GlobalManager::testPlay() {
  const std::string device = PlatformManager::getInstance()->getDeviceId();
  if (device.empty()) {
    GameNotificationManager::getInstance()->showNotification(OvLanguage::getInstance()->stringFromKey("cantGetIMEI"));
    return;
  }
  if (usesUnifiedAccount()) {
    LoginNetWork::getInstance()->testPlay_Plat(device, {this, &GlobalManager::HTTP_RECEIVE_TestPlay_Plat});
  } else {
    LoginNetWork::getInstance()->testPlay(device, {this, &GlobalManager::HTTP_RECEIVE_TestPlay});
  }
}

void GlobalManager::loginSdk(const std::string& token, const std::string& a, const std::string& b, const std::string& c,
                             const std::string& d) {
  LoginNetWork::getInstance()->login_SDK(platformCode(), token, a, b, c, d, {this, &GlobalManager::HTTP_RECEIVE_Login});
}

void GlobalManager::logindunelsdk(const std::string& token) {
  LoginNetWork::getInstance()->login_dunelsdk(platformCode(), token, "", {this, &GlobalManager::HTTP_RECEIVE_Login});
}

void GlobalManager::login_branch_unified() {
  GameModel* model = GameModel::getInstance();
  LoginNetWork::getInstance()->login_branch_unified(model->puid, model->sign,
                                                    {this, &GlobalManager::HTTP_RECEIVE_Login_branch_unified});
}

void GlobalManager::GotoMainLayer() {
  OvSceneManager::sharedManager()->SetCurrentScene(ShellScreens::makeScene(kSceneMain), kScenePush);
}

void GlobalManager::GotoNewPlayerLayer() {
  OvSceneManager::sharedManager()->SetCurrentScene(ShellScreens::makeScene(kSceneNewPlayer), kScenePush);
}

void GlobalManager::onLoginSuccess(const std::string& account, const std::string& password) {
  GameModel::getInstance()->getPlayer()->account = account;
  platform::Settings* settings = platform::Settings::getInstance();
  settings->setString("account", account);
  platform::ProtectedStore::getInstance()->setString("password", password);
  if (!account.empty()) settings->setString("loginStep", "3");
}

void GlobalManager::onTestPlaySuccess() {
  platform::Settings* settings = platform::Settings::getInstance();
  settings->setString("loginStep", "2");
  settings->setString("account", "");
  platform::ProtectedStore::getInstance()->setString("password", "");
}

void GlobalManager::HTTP_SEND_HeartBeat() {
  if (isLogin_) common_->heartBeat({this, &GlobalManager::HTTP_RECEIVE_HeartBeat});
}

void GlobalManager::minuteEventListener(int minute) {
  if (minute % kHeartBeatMinutes == 0) HTTP_SEND_HeartBeat();
}

void GlobalManager::HTTP_SEND_UpdatePlayerInfo() {
  if (isLogin_) common_->updatePlayerInfo({this, &GlobalManager::HTTP_RECEIVE_UpdatePlayerInfo});
}

void GlobalManager::HTTP_RECEIVE_Login(const rapidjson::Value& answer, const std::string& query) {
  const int status = statusOf(answer);
  if (status == 4) {
    GameNotificationManager::getInstance()->showNotification(GameUtils::SafeGetString(memberOf(answer, "show")));
    return;
  }
  if (status != 0) {
    GameNotificationManager::getInstance()->ErrorWarning("10001", status);
    return;
  }
  if (!carriesPlayer(answer)) {
    refuseLogin(GameNetWork::getParameter(query, "o="));
    return;
  }
  const std::string account = GameNetWork::getParameter(query, "account=");
  const std::string password = GameNetWork::getParameter(query, "psw=");
  if (isChannelLogin(GameNetWork::getParameter(query, "o="))) {
    // A channel token is a secret: it goes to the protected store, and no account name is kept.
    platform::ProtectedStore::getInstance()->setString("channelToken", account);
    onLoginSuccess("", password);
  } else {
    onLoginSuccess(account, password);
  }
  enterGame(answer, true);
}

void GlobalManager::HTTP_RECEIVE_TestPlay(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status != 0) {
    GameNotificationManager::getInstance()->ErrorWarning("10001", status);
    return;
  }
  if (!carriesPlayer(answer)) {
    refuseLogin("10015");
    return;
  }
  onTestPlaySuccess();
  enterGame(answer, true);
}

void GlobalManager::keepUnifiedLogin(const rapidjson::Value& answer) {
  GameModel* model = GameModel::getInstance();
  model->puid = GameUtils::SafeGetString(memberOf(answer, "puid"));
  model->sign = GameUtils::SafeGetString(memberOf(answer, "sign"));
  model->unifiedTime = GameUtils::SafeGetInt(memberOf(answer, "time"));
}

void GlobalManager::HTTP_RECEIVE_Login_unified(const rapidjson::Value& answer, const std::string& query) {
  const int status = statusOf(answer);
  if (status != 0) {
    GameNotificationManager::getInstance()->ErrorWarning("10011", status);
    return;
  }
  keepUnifiedLogin(answer);
  onLoginSuccess(GameNetWork::getParameter(query, "account="), GameNetWork::getParameter(query, "psw="));
  login_branch_unified();
}

void GlobalManager::HTTP_RECEIVE_TestPlay_Plat(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status != 0) {
    GameNotificationManager::getInstance()->ErrorWarning("10022", status);
    return;
  }
  keepUnifiedLogin(answer);
  onTestPlaySuccess();
  login_branch_unified();
}

void GlobalManager::HTTP_RECEIVE_Login_branch_unified(const rapidjson::Value& answer, const std::string&) {
  const int status = statusOf(answer);
  if (status == 1) {
    GotoNewPlayerLayer();
    return;
  }
  if (status != 0) {
    GameNotificationManager::getInstance()->ErrorWarning("10012", status);
    return;
  }
  if (!carriesPlayer(answer)) {
    refuseLogin("10012");
    return;
  }
  enterGame(answer, false);
}

void GlobalManager::enterGame(const rapidjson::Value& answer, bool newPlayerWithoutName) {
  GameModel* model = GameModel::getInstance();
  model->getPlayer()->InitWithJson(head(answer));
  model->initData();
  setIsLogin(true);
  if (newPlayerWithoutName && model->getPlayer()->nickname.empty()) {
    GotoNewPlayerLayer();
  } else {
    GotoMainLayer();
  }
}

// Read without looking at "status": the clock an answer carries is the server's, whatever else it says.
void GlobalManager::HTTP_RECEIVE_HeartBeat(const rapidjson::Value& answer, const std::string&) {
  setServerClock(answer);
}

// Read without looking for a "status"; one that says the refresh was refused leaves the player as it is.
void GlobalManager::HTTP_RECEIVE_UpdatePlayerInfo(const rapidjson::Value& answer, const std::string&) {
  if (head(answer).IsObject() && head(answer).HasMember("status") && statusOf(answer) != 0) return;
  setServerClock(answer);
  // Only what the answer carries changes: without "buff" the buffs stay, without "APgot" the meal reminder, and the
  // energy and its timer stay rather than going to 0.
  const std::optional<int> apGot = integerOf(answer, "APgot");
  GameModel::getInstance()->getPlayer()->resetPlayerInfo(integerOf(answer, "AP"), integerOf(answer, "APRefreshTime"),
                                                         memberOf(answer, "buff"),
                                                         apGot ? std::optional<bool>(*apGot == 1) : std::nullopt);
}
