#pragma once

#include <vector>

#include "app/OvPanel.h"

class OvPageView;
class OvText;
class OvTileList;
class UILoadingBarProxy;

// The victory popup: the stars earned, the player's EXP bar and the cards' EXP on the first page, the rewards on the
// second. The battle scene queues it under 4 and applies the rewards when it closes.
class BattleWinPanel : public OvPanel {
 public:
  static constexpr char kLayoutFile[] = "_FightingWin.json";

  static BattleWinPanel* create();

  void initPanel() override;
  // The list of BattleOverRewardVO; read, not kept.
  void setData(platform::Array* rewards);

  int getDisplayedLevel() const { return displayedLevel_; }
  OvTileList* getItemList() const { return itemList_; }
  OvTileList* getCardExpList() const { return cardExpList_; }

 private:
  void onExpOverflow();
  void onItemClick(platform::Object* item);
  void playNextStar();
  void showBackground();
  void turnPage();
  void showCloseButton();

  platform::ui::Widget* layout_ = nullptr;
  OvPageView* content_ = nullptr;
  OvTileList* cardExpList_ = nullptr;
  OvTileList* itemList_ = nullptr;
  UILoadingBarProxy* expBar_ = nullptr;
  OvText* levelText_ = nullptr;
  platform::ui::Widget* title_ = nullptr;
  platform::ui::Widget* blinkingStar_ = nullptr;
  platform::ui::Widget* light_ = nullptr;
  platform::ui::Widget* stars_[3] = {};
  platform::ui::Widget* closeButton_ = nullptr;
  int displayedLevel_ = 0;
  std::vector<platform::ui::Widget*> earnedStars_;
};
