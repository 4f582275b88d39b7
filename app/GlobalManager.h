#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "platform/Containers.h"
#include "platform/Object.h"
#include "platform/Singleton.h"

class CommonNetWork;

// The client's logged-in state and the lists the screens share (game servers, login notices, recharge products).
// It sends the login the player chose, keeps the account, fills the player model from the answer and opens the hub or
// the new-player screen; while logged in it runs the time service and sends a heartbeat every fifth minute.
//
// The account name is a plain setting; the password and channel tokens live in the protected store and are never
// logged.
class GlobalManager : public platform::Object {
 public:
  static constexpr int kHeartBeatMinutes = 5;

  static GlobalManager* getInstance() { return platform::Singleton<GlobalManager>::get(); }

  virtual bool getIsLogin() const { return isLogin_; }
  virtual void setIsLogin(bool on);

  void login(const std::string& account, const std::string& password);
  void testPlay();
  void loginSdk(const std::string& token, const std::string& a, const std::string& b, const std::string& c,
                const std::string& d);
  void logindunelsdk(const std::string& token);
  void login_branch_unified();

  void GotoMainLayer();
  void GotoNewPlayerLayer();
  void onLoginSuccess(const std::string& account, const std::string& password);
  void onTestPlaySuccess();

  void HTTP_SEND_HeartBeat();
  void minuteEventListener(int minute);
  void HTTP_SEND_UpdatePlayerInfo();

  void HTTP_RECEIVE_Login(const rapidjson::Value& answer, const std::string& query);
  void HTTP_RECEIVE_TestPlay(const rapidjson::Value& answer, const std::string& query);
  void HTTP_RECEIVE_Login_unified(const rapidjson::Value& answer, const std::string& query);
  void HTTP_RECEIVE_TestPlay_Plat(const rapidjson::Value& answer, const std::string& query);
  void HTTP_RECEIVE_Login_branch_unified(const rapidjson::Value& answer, const std::string& query);
  void HTTP_RECEIVE_HeartBeat(const rapidjson::Value& answer, const std::string& query);
  void HTTP_RECEIVE_UpdatePlayerInfo(const rapidjson::Value& answer, const std::string& query);

  platform::Array* getServers() const { return servers_.get(); }
  void setServers(platform::Array* servers) { servers_ = platform::Ref<platform::Array>(servers); }
  platform::Array* getChargeList() const { return chargeList_.get(); }
  void setChargeList(platform::Array* list) { chargeList_ = platform::Ref<platform::Array>(list); }
  platform::Array* getNotices() const { return notices_.get(); }
  void setNotices(platform::Array* notices) { notices_ = platform::Ref<platform::Array>(notices); }

 private:
  friend class platform::Singleton<GlobalManager>;
  GlobalManager();
  ~GlobalManager() override;

  // Fills the model and marks the player logged in; the hub, or the new-player screen for a player without a name.
  void enterGame(const rapidjson::Value& answer, bool newPlayerWithoutName);
  void keepUnifiedLogin(const rapidjson::Value& answer);

  bool isLogin_ = false;
  platform::Ref<platform::Array> servers_{platform::Array::create()};
  platform::Ref<platform::Array> chargeList_{platform::Array::create()};
  platform::Ref<platform::Array> notices_{platform::Array::create()};
  platform::Ref<CommonNetWork> common_;
};
