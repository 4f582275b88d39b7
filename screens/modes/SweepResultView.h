#pragma once

#include "kit/OvListProtocol.h"
#include "platform/Containers.h"

class OvText;
class OvTileList;
class UILoadingBarProxy;

// One sweep's result (its index from 0, player EXP, gold and the cards it gained), or the summary of all of them
// (the totals, with the card EXP results of CardEXPResultLIRVO in its array).
class SweepResultVO : public platform::Object {
 public:
  static SweepResultVO* create(int index, int exp, int gold);

  int exp = 0;
  int gold = 0;
  int index = 0;
  bool isSummary = false;
  platform::Array* getItems() const { return items_.get(); }

 private:
  platform::Ref<platform::Array> items_{platform::Array::create()};
};

// A row of the sweep playback: a sweep's EXP and gold counting up with its new cards, or the summary with the
// player's EXP bar, the total gold and the cards' EXP. Each row raises "finishShowingPanel" once it stands and
// "finishShowingResult" once its numbers have run.
class SweepResultView : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_sweepResultItem.json";
  static constexpr char kPanelShownEvent[] = "finishShowingPanel";
  static constexpr char kResultShownEvent[] = "finishShowingResult";

  static SweepResultView* create() { return platform::makeInitialized<SweepResultView>(); }

  bool init() override;
  void setData(platform::Object* data) override;
  void show();
  void time2ShowReward();
  void time2ShowFinalReward();
  void finishShowingResult();
  void updatePlayerLvInfo();
  void onEXPOverflow();
  platform::Size getRewardPanelSize() const;

  SweepResultVO* getRecord() const { return dynamic_cast<SweepResultVO*>(getData()); }
  int getShownLevel() const { return shownLevel_; }
  UILoadingBarProxy* getExpBar() const { return expBar_; }
  OvTileList* getCardList() const { return cardList_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  OvTileList* cardList_ = nullptr;
  OvText* title_ = nullptr;
  platform::ui::Widget* rewardContainer_ = nullptr;
  platform::ui::Widget* content_ = nullptr;
  platform::ui::Widget* finalResult_ = nullptr;
  platform::ui::Widget* itemRewardList_ = nullptr;
  OvText* expText_ = nullptr;
  OvText* goldText_ = nullptr;
  UILoadingBarProxy* expBar_ = nullptr;
  OvText* finalGold_ = nullptr;
  OvText* levelText_ = nullptr;
  int shownLevel_ = 0;
};
