/*
 * Turns typed calls into rows of the request table: each method names its row and lists the
 * values, and the inherited request() pairs them with the row's keys and sends them. The values go
 * by position and are nearly all strings, so a swapped pair still compiles and sends the wrong
 * data under both keys. Some values come from the caller, others from StaticConfig, GameModel or
 * the registered device id source at the moment of the call. Only the answer handler is passed on,
 * so no method here gives a sender its own error handlers.
 */
#include "net/LoginNetWork.h"

#include "app/base/StaticData.h"
#include "data/GameModel.h"

namespace {

std::string clientVersion() { return StaticConfig::getInstance()->stringFromKey("clientVersion"); }
// Holds for 0 to 9 only: 1 gives '0' + 1, the text "1", while 10 would give the character after
// '9'.
std::string genderDigit(int gender) { return std::string(1, static_cast<char>('0' + gender)); }

}  // namespace

void LoginNetWork::registerAccount(const std::string& plat, const std::string& account, const std::string& psw,
                                   const ResponseHandler& handler) {
  request("LoginNetWork::registerAccount", {plat, account, psw}, handler);
}

// The client version goes second, between the platform and the account; registerAccount sends no
// version.
void LoginNetWork::login(const std::string& plat, const std::string& account, const std::string& psw,
                         const ResponseHandler& handler) {
  request("LoginNetWork::login", {plat, clientVersion(), account, psw}, handler);
}

void LoginNetWork::newPlayer(const std::string& nickName, int gender, const ResponseHandler& handler) {
  request("LoginNetWork::newPlayer", {nickName, genderDigit(gender)}, handler);
}

// The version is the caller's here, not the configured one the login requests read.
void LoginNetWork::getServer(const std::string& plat, const std::string& ver, const ResponseHandler& handler) {
  request("LoginNetWork::getServer", {plat, ver}, handler);
}

void LoginNetWork::sendIMEI(const std::string& plat, const ResponseHandler& handler) {
  // Without a source the value is still a string, not nullopt, so its pair stays in the query.
  request("LoginNetWork::sendIMEI", {plat, deviceIds_ ? deviceIds_->GetIMEI() : ""}, handler);
}

void LoginNetWork::login_unified(const std::string& plat, const std::string& account, const std::string& psw,
                                 const ResponseHandler& handler) {
  request("LoginNetWork::login_unified", {plat, clientVersion(), account, psw}, handler);
}

void LoginNetWork::login_branch_unified(const std::string& puid, const std::string& sign,
                                        const ResponseHandler& handler) {
  // The sign comes from the caller but the time from GameModel, so unifiedTime must be set before
  // this call.
  request("LoginNetWork::login_branch_unified", {puid, sign, std::to_string(GameModel::getInstance()->unifiedTime)},
          handler);
}

void LoginNetWork::newPlayer_unified(const std::string& nickName, int gender, const ResponseHandler& handler) {
  // All three login values are read from the model now, so the unified login must have filled them
  // first.
  const GameModel* model = GameModel::getInstance();
  request("LoginNetWork::newPlayer_unified",
          {nickName, genderDigit(gender), model->puid, model->sign, std::to_string(model->unifiedTime)}, handler);
}

void LoginNetWork::register_unified(const std::string& plat, const std::string& account, const std::string& psw,
                                    const ResponseHandler& handler) {
  request("LoginNetWork::register_unified", {plat, account, psw}, handler);
}

// Here the version follows the device value, where the login requests put it second.
void LoginNetWork::testPlay(const std::string& dev, const ResponseHandler& handler) {
  request("LoginNetWork::testPlay", {dev, clientVersion()}, handler);
}

void LoginNetWork::bindAccount(const std::string& plat, const std::string& account, const std::string& psw,
                               const std::string& dev, const ResponseHandler& handler) {
  request("LoginNetWork::bindAccount", {plat, account, psw, dev}, handler);
}

void LoginNetWork::login_SDK(const std::string& plat, const std::string& account, const std::string&,
                             const std::string&, const std::string&, const std::string&,
                             const ResponseHandler& handler) {
  // The platform setting is read on every call and picks the row. The two rows take different
  // numbers of values, so each list must change together with its own row.
  if (StaticConfig::getInstance()->stringFromKey("platform") == "xr") {
    request("LoginNetWork::login_SDK/xr", {plat, clientVersion(), account, ""}, handler);
  } else {
    request("LoginNetWork::login_SDK", {plat, clientVersion(), account}, handler);
  }
}

void LoginNetWork::login_dunelsdk(const std::string& plat, const std::string& account, const std::string& psw,
                                  const ResponseHandler& handler) {
  request("LoginNetWork::login_dunelsdk", {plat, clientVersion(), account, psw}, handler);
}

void LoginNetWork::testPlay_Plat(const std::string& dev, const ResponseHandler& handler) {
  request("LoginNetWork::testPlay_Plat", {dev, clientVersion()}, handler);
}

// Takes no platform code, unlike bindAccount, so the list starts with the account.
void LoginNetWork::bindAccount_Plat(const std::string& account, const std::string& psw, const std::string& dev,
                                    const ResponseHandler& handler) {
  request("LoginNetWork::bindAccount_Plat", {account, psw, dev}, handler);
}

// The empty list means the request has no values of its own; the envelope still adds its pairs.
void CommonNetWork::heartBeat(const ResponseHandler& handler) { request("CommonNetWork::heartBeat", {}, handler); }

void CommonNetWork::updatePlayerInfo(const ResponseHandler& handler) {
  request("CommonNetWork::updatePlayerInfo", {}, handler);
}

void GuideNetWork::saveGuideStep(const std::string& t, const ResponseHandler& handler) {
  request("GuideNetWork::saveGuideStep", {t}, handler);
}
