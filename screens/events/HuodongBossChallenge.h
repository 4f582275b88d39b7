#pragma once

#include <array>

#include "app/OvPanel.h"
#include "kit/OvListProtocol.h"

class OvList;
class OvText;
class OvTimer;
class OvUIBitmapNumber;
class UILoadingBarProxy;
namespace platform::ui {
class ImageView;
}

// A row of the boss ranking: position (from 0, as the server counts), nickname and score.
class HuodongIntegrationList : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_huodong_IntegrationList.json";

  static HuodongIntegrationList* create() { return platform::makeInitialized<HuodongIntegrationList>(); }
  bool init() override;
  // A BossScoreVO.
  void setData(platform::Object* data) override;

  OvUIBitmapNumber* getPosition() const { return position_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  OvUIBitmapNumber* position_ = nullptr;
  OvText* nickname_ = nullptr;
  OvText* score_ = nullptr;
};

// The challenge popup of today's boss: its remaining HP, the player's score, the cool-down before the next fight,
// the closing time and the top ten. It has a queue of its own over the event window, so at most one is open.
class HuodongBossChallenge : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_hudongBossWar_Challenge.json";
  static constexpr float kHeadScale = 0.842f;

  static HuodongBossChallenge* create() { return platform::makeInitialized<HuodongBossChallenge>(); }
  ~HuodongBossChallenge() override;

  bool init() override;
  void initPanel() override;
  // Times in server seconds; ranking holds BossScoreVO rows.
  void setData(int bossId, int score, int cdTime, int closeTime, float hpRatio, platform::Array* ranking);
  void onClickChallenge(platform::Object* sender, platform::ui::TouchEventType event);
  void onClickRewardBtn(platform::Object* sender, platform::ui::TouchEventType event);

  int getBossId() const { return bossId_; }
  OvList* getRanking() const { return ranking_; }
  OvUIBitmapNumber* getScoreNumber() const { return scoreNumber_; }
  OvTimer* getCoolDownTimer() const { return coolDown_; }
  OvTimer* getCloseTimer() const { return closing_; }
  UILoadingBarProxy* getHpBar() const { return hpBar_; }
  platform::ui::ImageView* getHead() const { return head_; }

 protected:
  void onEnter() override;

 private:
  OvList* ranking_ = nullptr;
  int bossId_ = 0;
  int score_ = 0;
  int cdTime_ = 0;
  int closeTime_ = 0;
  OvText* bossName_ = nullptr;
  OvUIBitmapNumber* scoreNumber_ = nullptr;
  platform::ui::Widget* headPlaceholder_ = nullptr;
  platform::ui::ImageView* head_ = nullptr;
  OvTimer* coolDown_ = nullptr;
  OvTimer* closing_ = nullptr;
  UILoadingBarProxy* hpBar_ = nullptr;
};

// A row of the prize table: a rank prize (ranks 1 to 4 by their icons) or a score band with its numbers.
class HuodongRewardList : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_huodong_RewardList.json";
  static constexpr char kClickEvent[] = "clickList";
  // A band whose upper score reaches this is open-ended.
  static constexpr int kOpenBandMax = 200001;

  static HuodongRewardList* create() { return platform::makeInitialized<HuodongRewardList>(); }
  bool init() override;
  // A BossPrizeRow.
  void setData(platform::Object* data) override;

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onTouch(platform::Object* sender, platform::ui::TouchEventType event);

  std::array<platform::ui::Widget*, 4> boxes_{};
  std::array<platform::ui::Widget*, 4> rankIcons_{};
  std::array<platform::ui::Widget*, 4> labels_{};
  platform::ui::Widget* band_ = nullptr;
  OvUIBitmapNumber* minimum_ = nullptr;
  OvUIBitmapNumber* maximum_ = nullptr;
  OvText* prizeText_ = nullptr;
  platform::ui::Widget* upperText_ = nullptr;
  platform::ui::Widget* openText_ = nullptr;
};

// A row of the boss prize table, as the prize list holds it.
class BossPrizeRow : public platform::Object {
 public:
  static BossPrizeRow* create(int index) {
    auto* row = platform::make<BossPrizeRow>();
    row->index = index;
    return row;
  }
  int index = 0;  // in the table
};

// The prize table of the world boss; a row's touch shows its prize's description.
class HuodongBossIntegrationReward : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_hudongBossWar_IntegrationReward.json";

  static HuodongBossIntegrationReward* create() { return platform::makeInitialized<HuodongBossIntegrationReward>(); }
  void initPanel() override;
  void onClickList(OvListItemRender* row);

  OvList* getList() const { return list_; }

 private:
  OvList* list_ = nullptr;
};
