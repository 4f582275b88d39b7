#pragma once

#include "app/OvPanel.h"

class OvTileList;

// The defeat popup: the rewards of a battle that pays even when lost (ranked, tower, boss), or three suggestions of
// what to do next. The battle scene reads the chosen suggestion when the popup closes.
class BattleLosePanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_FightingFail.json";
  static constexpr int kSuggestionCount = 3;

  // The rewards are the list of BattleOverRewardVO; shown only with showRewards.
  static BattleLosePanel* create(bool showRewards, platform::Array* rewards);

  using OvPanel::init;
  bool init(bool showRewards, platform::Array* rewards);
  void initPanel() override;
  void onCloseBtnClicked(platform::Object* sender, platform::ui::TouchEventType event) override;

  virtual platform::Array* getRewards() const { return rewards_.get(); }
  virtual void setRewards(platform::Array* rewards);

  int getBattleType() const { return battleType_; }
  void setBattleType(int type) { battleType_ = type; }
  // The tag of the suggestion that closed the popup (1 to 3); 0 when it was closed otherwise.
  int getChosenTag() const { return chosenTag_; }
  bool getShowRewards() const { return showRewards_; }
  OvTileList* getRewardList() const { return rewardList_; }

 protected:
  void onEnter() override;

 private:
  void onSuggestionClick(platform::Object* sender, platform::ui::TouchEventType event);
  void onRewardClick(platform::Object* item);
  void fadeInButtons();
  void fadeInButtonPanel();
  void fadeInCloseButton();

  bool showRewards_ = false;
  platform::Ref<platform::Array> rewards_;
  int battleType_ = 0;
  int chosenTag_ = 0;
  platform::ui::Widget* layout_ = nullptr;
  platform::ui::Widget* title_ = nullptr;
  platform::ui::Widget* rewardPanel_ = nullptr;
  platform::ui::Widget* buttonPanel_ = nullptr;
  platform::ui::Widget* closeButton_ = nullptr;
  OvTileList* rewardList_ = nullptr;
};
