#pragma once

#include "data/BaseFunction.h"
#include "platform/Singleton.h"

// A battle the player left unfinished, as the login reports it.
class BattleFunction : public BaseFunction {
 public:
  static BattleFunction* getInstance() { return platform::Singleton<BattleFunction>::get(); }

  void InitData(const rapidjson::Value& data) override;
  virtual bool getOpenNewPoint() const { return openNewPoint_; }
  virtual void setOpenNewPoint(bool opened) { openNewPoint_ = opened; }

  bool HasUnfinishedBattle() const { return unfinishedType_ != 0; }
  int GetUnfinishedBattle() const { return unfinishedType_; }
  void FinishUnfinishedBattle() { unfinishedType_ = 0; }
  // Campaign (1): 1 until the point has all three stars, then 0. Type 8 answers -1, type 10 answers 4, others 0.
  static int CanImmediatelyEnd(int battleType, int id);

 private:
  friend class platform::Singleton<BattleFunction>;
  BattleFunction() = default;

  int unfinishedType_ = 0;
  bool openNewPoint_ = false;
};
