#pragma once

#include <rapidjson/fwd.h>

#include <optional>
#include <string>

#include "app/base/BindableVO.h"
#include "data/BaseFunction.h"
#include "data/ItemVO.h"
#include "data/tables/ProgressionTables.h"
#include "platform/Containers.h"

// A goods buff of the player: an item's effect for a time, or one of the special buffs "-1" week card, "-2" month
// card, "-3" privilege EXP bonus and "-4" privilege gold bonus.
class ItemBuffVO : public platform::Object {
 public:
  static ItemBuffVO* create(const std::string& id, int seconds);

  virtual const std::string& getID() const { return id_; }
  // Also takes the buff's item: the special buffs get an item of their negative type, others the item table's (none
  // when the table lacks it).
  virtual void setID(const std::string& id);
  ItemVO* getItem() const { return item_.get(); }
  bool isPermanent() const { return remaining < 0; }

  int remaining = -1;    // seconds when the buff was last set; -1 for a permanent one
  unsigned timeout = 0;  // of the time service; 0 for none

 private:
  std::string id_;
  platform::Ref<ItemVO> item_;
};

// The logged-in player. Every change is announced on "updateViewNotification" with its code.
class PlayerVO : public BindableVO, public PlayerProgress {
 public:
  static constexpr int kAPHoldingCeiling = 1000;
  static constexpr int kAPInterval = 360;  // seconds per regenerated point
  static constexpr int kAPPerLevel = 50;

  PlayerVO();
  ~PlayerVO() override;

  virtual int getLevel() override { return level_; }
  virtual void setLevel(int level);
  virtual int getMaxAP();
  virtual int getAP() { return ap_; }
  virtual void setAP(int ap) { AddAP(static_cast<long long>(ap) - ap_, true); }
  virtual int getEXP() { return exp_; }
  virtual void setEXP(int exp) { AddEXP(static_cast<long long>(exp) - exp_, true); }
  virtual int getSpirit() { return spirit_; }
  virtual void setSpirit(int spirit) { addSpirit(static_cast<long long>(spirit) - spirit_); }
  virtual std::string getHeadIcon() { return headIcon_; }
  virtual void setHeadIcon(std::string icon);
  virtual int getCardSkillPoint() { return cardSkillPoint_; }
  virtual void setCardSkillPoint(int points) { addCardSkillPoint(static_cast<long long>(points) - cardSkillPoint_); }
  virtual int getFP() { return fp_; }
  virtual void setFP(int points) { AddFP(static_cast<long long>(points) - fp_); }
  virtual int getStone() { return stone_; }
  virtual void setStone(int stones) { AddStone(static_cast<long long>(stones) - stone_); }
  virtual int getGold() { return gold_; }
  virtual void setGold(int gold) { AddGold(static_cast<long long>(gold) - gold_); }
  virtual int getDiamond() { return diamond_; }
  virtual void setDiamond(int diamonds) { AddDiamond(static_cast<long long>(diamonds) - diamond_); }
  virtual int getVIPLevel() override { return vipLevel_; }
  virtual int getVIPEXP() { return vipEXP_; }
  virtual void setVIPEXP(int exp);

  // The amounts come from the server: they are taken wide, and the totals are limited to int rather than overflow.
  void AddGold(long long n);
  void AddDiamond(long long n);
  void addSpirit(long long n);
  void AddStone(long long n);
  void AddFP(long long n);
  void addCardSkillPoint(long long n);
  // Natural regeneration (not forced) stops at the maximum; rewards and purchases (forced) go beyond it.
  void AddAP(long long n, bool force);
  void AddEXP(long long n, bool show);
  void LevelUp(int levels, bool show);

  // Deadline: the server time at which the buff ends, negative for a permanent one.
  void addGoodsBuff(const std::string& id, int deadline, bool notify);
  void removeGoodsBuff(ItemBuffVO* buff);
  // Keeps the privilege buffs "-3" and "-4".
  void removeAllGoodsBuff(bool notify);
  // Mode 0: the buff of that id; mode 1: another buff of the same kind and affect area as that item.
  ItemBuffVO* getGoodsBuff(const std::string& id, int mode);
  platform::Array* getGoodsBuffs() const { return buffs_.get(); }

  int GetCurrentEXP();
  // Null when the table has no row of the player's level.
  const StructVIP* getVIPPower();
  int GetCurrentVIPEXP() { return vipEXP_; }
  int GetCurrentMaxVIPEXP();
  int getFriendLimit();
  int getHeroTrainingAvailableResetTimes();
  bool isAlwaysShowMagicStore() { return vipLevel_ > 8; }
  bool canSweep(int apCost);
  bool isGameFuctionAvailable(GameFuction function);
  std::string getGameFuctionUnavailableWarning(GameFuction function);
  bool isPlayersName(const std::string& name) const { return nickname == name; }
  void ShowLevelUp();
  // The id of the repeating AP time-out of the time service; 0 before the login.
  unsigned getAPTimer() const { return apTimer_; }

  // Fills the player and every model from the login answer.
  void InitWithJson(const rapidjson::Value& data);
  // What is left out stays as it is: no energy, no refresh time, buffs that are not an array, no meal flag. The login
  // gives every part; a refresh gives the parts its answer carries.
  void resetPlayerInfo(std::optional<int> ap, std::optional<int> apRefreshSeconds, const rapidjson::Value& buffs,
                       std::optional<bool> apGot);
  // Applies a reward object of an answer.
  void getThingsByJson(const rapidjson::Value& json, bool showGain, bool forceShowList);

  std::string key;  // the login key every request carries
  std::string uid;
  int gender = 0;
  std::string nickname;
  int apLimitBase = 0;
  std::string account;
  bool firstLogin = false;
  int signTimes = 0;
  std::string guide;

 private:
  void time2AddAP(platform::Object*);
  void time2RemoveBuff(platform::Object* buff);
  void hourEventListener(int hour);
  void onLvUpNotiExit();
  void setBuffTimeout(ItemBuffVO* buff, int remaining);
  void cancelBuffTimeout(ItemBuffVO* buff);
  static bool isMealHour(int hour) { return hour == 12 || hour == 18; }

  platform::Ref<platform::Array> buffs_;
  int level_ = 1;
  int ap_ = 0;
  int exp_ = 0;
  int spirit_ = 0;
  std::string headIcon_;
  int cardSkillPoint_ = 0;
  int fp_ = 0;
  int stone_ = 0;
  int gold_ = 0;
  int diamond_ = 0;
  int vipLevel_ = 0;
  int vipEXP_ = 0;
  unsigned apTimer_ = 0;
};
