#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

class OvButton;
class OvList;
class OvText;
namespace platform::ui {
class ImageView;
}  // namespace platform::ui

// One stored arena battle.
class Record : public platform::Object {
 public:
  static Record* create(const std::string& uid, int bid, int t, const std::string& name, int bt, int isWin, int r) {
    return platform::make<Record>(uid, bid, t, name, bt, isWin, r);
  }
  Record(std::string uid, int bid, int t, std::string name, int bt, int isWin, int r)
      : uid(std::move(uid)), bid(bid), t(t), name(std::move(name)), bt(bt), isWin(isWin), r(r) {}

  std::string uid;  // the opponent; "0" for one that cannot be challenged back
  int bid = 0;      // the battle
  int t = 0;        // seconds since 1970
  std::string name;
  int bt = 0;  // 1: the player challenged; else the player was challenged
  int isWin = 0;
  int r = 0;  // the change of rank
};

// A record: won or lost, the date, who challenged whom, the change of rank, and the revenge and replay buttons.
class OvListElementBattleRecord : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_pv_ra_battleRecordListItemRender.json";

  static OvListElementBattleRecord* create() { return platform::makeInitialized<OvListElementBattleRecord>(); }
  bool init() override;
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onRevengeTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void onReplayTouch(platform::Object* sender, platform::ui::TouchEventType event);

  platform::ui::ImageView* resultIcon_ = nullptr;
  OvText* time_ = nullptr;
  OvText* name_ = nullptr;
  OvText* rank_ = nullptr;
  OvButton* revengeButton_ = nullptr;
};

// The arena's last battles, each of which can be avenged (with battles left) or replayed.
class BattleRecordLayer : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_pv_ra_battleRecord.json";

  static BattleRecordLayer* create() { return platform::makeInitialized<BattleRecordLayer>(); }

  bool init() override;
  void initPanel() override;
  // The battles left today, which a revenge needs.
  void setChances(int chances) { chances_ = chances; }
  int getChances() const { return chances_; }

  void onReceiveRecords(const rapidjson::Value& answer, const std::string& query);
  void onRevengeButtonClick(OvListItemRender* row);
  void onReplayButtonClick(OvListItemRender* row);

  OvList* getList() const { return list_; }

 protected:
  void onEnter() override;

 private:
  OvList* list_ = nullptr;
  int chances_ = 0;
};
