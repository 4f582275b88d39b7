#pragma once

#include <string>

#include "net/NetWorkKinds.h"

// The device id the Android shell supplies. The platform bridge implements it and registers it with
// LoginNetWork::setDeviceIds; until then the id is empty.
class DeviceIdSource {
 public:
  virtual ~DeviceIdSource() = default;
  virtual std::string GetIMEI() = 0;
};

// The requests of the account road. Some go to the main server, the others to the game server.
class LoginNetWork : public SingletonNetWork<LoginNetWork> {
 public:
  static void setDeviceIds(DeviceIdSource* source) { deviceIds_ = source; }

  void registerAccount(const std::string& plat, const std::string& account, const std::string& psw,
                       const ResponseHandler& handler);
  void login(const std::string& plat, const std::string& account, const std::string& psw,
             const ResponseHandler& handler);
  // The gender is one digit.
  void newPlayer(const std::string& nickName, int gender, const ResponseHandler& handler);
  void getServer(const std::string& plat, const std::string& ver, const ResponseHandler& handler);
  void sendIMEI(const std::string& plat, const ResponseHandler& handler);
  void login_unified(const std::string& plat, const std::string& account, const std::string& psw,
                     const ResponseHandler& handler);
  // With the time of the unified login kept by GameModel.
  void login_branch_unified(const std::string& puid, const std::string& sign, const ResponseHandler& handler);
  // With the platform user id, sign and time of the unified login kept by GameModel.
  void newPlayer_unified(const std::string& nickName, int gender, const ResponseHandler& handler);
  void register_unified(const std::string& plat, const std::string& account, const std::string& psw,
                        const ResponseHandler& handler);
  void testPlay(const std::string& dev, const ResponseHandler& handler);
  void bindAccount(const std::string& plat, const std::string& account, const std::string& psw, const std::string& dev,
                   const ResponseHandler& handler);
  // Channel login: 10019 on the platform "xr", which expects an empty password pair, else 10024. Only the platform
  // code and the channel's account token are sent.
  void login_SDK(const std::string& plat, const std::string& account, const std::string& s1, const std::string& s2,
                 const std::string& s3, const std::string& s4, const ResponseHandler& handler);
  void login_dunelsdk(const std::string& plat, const std::string& account, const std::string& psw,
                      const ResponseHandler& handler);
  void testPlay_Plat(const std::string& dev, const ResponseHandler& handler);
  void bindAccount_Plat(const std::string& account, const std::string& psw, const std::string& dev,
                        const ResponseHandler& handler);

 private:
  static inline DeviceIdSource* deviceIds_ = nullptr;
};

// The heartbeat and the player refresh, kept by the global manager.
class CommonNetWork : public OwnedNetWork<CommonNetWork> {
 public:
  // Silent: no busy bar, and it passes a blocked queue.
  void heartBeat(const ResponseHandler& handler);
  void updatePlayerInfo(const ResponseHandler& handler);
};

class GuideNetWork : public SingletonNetWork<GuideNetWork> {
 public:
  void saveGuideStep(const std::string& t, const ResponseHandler& handler);
};

// A request class without requests of its own.
class MainNetWork : public GameNetWork {};
