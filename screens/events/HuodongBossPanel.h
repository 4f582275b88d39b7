#pragma once

#include <rapidjson/fwd.h>

#include <array>
#include <string>
#include <vector>

#include "app/OvPanel.h"
#include "screens/events/WidgetWheel.h"

class OvCard;
class OvText;

// Posted by the hub when it comes back from a world-boss battle.
inline constexpr char kBossFightWinNotification[] = "bossFightWinNotification";

// One row of the boss ranking.
class BossScoreVO : public platform::Object {
 public:
  static BossScoreVO* create(int position, std::string uid, std::string nickname, int score) {
    auto* row = platform::make<BossScoreVO>();
    row->position = position;
    row->uid = std::move(uid);
    row->nickname = std::move(nickname);
    row->score = score;
    return row;
  }
  int position = 0;  // from 0
  std::string uid;
  std::string nickname;
  int score = 0;
};

// The world-boss tab of the event window: one boss a day on a carousel, the cards that fight it best below. With
// today's boss in front a tap asks the server for the boss's state and opens the challenge popup.
class HuodongBossPanel : public OvPanel, public WidgetWheelDelegate {
 public:
  static constexpr char kLayoutFile[] = "_huodongBossWar.json";
  static constexpr int kSlotCount = 6;
  static constexpr int kRecommendSlots = 5;
  static constexpr int kRankingRows = 10;

  static HuodongBossPanel* create() { return platform::makeInitialized<HuodongBossPanel>(); }
  ~HuodongBossPanel() override;

  bool init() override;
  bool canShow() override;
  bool beforeShow() override;
  void initPanel() override;

  // The buff card and the recommended cards of that boss.
  void updatePanelInfo(int bossId);
  // v: the row's texts, the card id at 1, its star at 3 and quality at 4.
  void addCard(platform::ui::Widget* slot, const std::vector<std::string>& v);

  void touchInWheel(int index) override;
  void stopWheelInIdx(int index) override;
  void startTouchWheel() override;

  void onBossOpenInfoResponse(const rapidjson::Value& answer, const std::string& query);
  void onBossInfoResponse(const rapidjson::Value& answer, const std::string& query);
  void onFinishBattle(platform::Object*);

  WidgetWheel* getWheel() const { return wheel_; }
  platform::ui::Widget* getHighlight() const { return highlight_; }
  platform::ui::Widget* getSlot(int index) const { return slots_[index]; }
  int getTodayBoss() const { return todayBoss_; }
  int getChosenBoss() const { return chosenBoss_; }
  // The boss of a wheel index.
  static int bossOfIndex(int index);

 private:
  std::array<platform::ui::Widget*, kSlotCount> slots_{};
  platform::ui::Widget* highlight_ = nullptr;
  OvText* label_ = nullptr;
  WidgetWheel* wheel_ = nullptr;
  int chosenBoss_ = 0;
  int todayBoss_ = 0;
};
