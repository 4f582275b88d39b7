#pragma once

#include <rapidjson/document.h>

#include <string>

#include "app/OvPanel.h"
#include "battle/BattleInfoPanel.h"
#include "battle/BattleScene.h"
#include "platform/Containers.h"
#include "platform/Geometry.h"

// Everything the scene asks of its HUD, its result panels and their rewards goes through here. It also keeps what the
// scene told the HUD, which the tests read; without the HUD's layout file the scene runs without a HUD.
struct BattleScene::Hud {
  explicit Hud(BattleScene* owner);
  // Builds the HUD over its layout and puts it on the scene's widget layer.
  void attach();

  // The HUD.
  void setBattleType(int type);
  void setArmyInfo(platform::Array* cards, platform::Array* spells, bool autoButton, bool resultButton, int trophyKind,
                   int trophyCount, bool resetButtons, const std::string& progress, bool pauseAllowed);
  void setOperationTime(int seconds);
  void setRound(int round);
  void cardDead(const std::string& id);
  void gainItems(const std::string& drop, platform::Point from);
  void onMagicCasted(const std::string& code);
  void setOperability(bool operable);
  void setAllButtonsEnabled(bool enabled);
  void reset(bool nextWave);
  bool hasSpells() const { return spells && !spells->empty(); }
  // The widgets the tutorial points at; null without a HUD (or, for the first spell's icon, without spells).
  platform::ui::Widget* magicButton() const;
  platform::ui::Widget* firstMagic() const;
  platform::ui::Widget* resultWidget() const;
  // The auto-fight button when it is shown.
  platform::ui::Widget* shownAutoButton() const;

  // Rewards and result panels.
  static void transformRewards(BattleActionExtraInfo* answer, platform::Array* rewards);
  // The star bits of the "resultStar" reward; 0 without one.
  static int resultStars(platform::Array* rewards);
  static void applyRewards(platform::Array* rewards);
  OvPanel* showWinPanel(platform::Array* rewards, const PanelHideHandler& onHide);
  OvPanel* showLosePanel(bool showRewards, int battleType, platform::Array* rewards, const PanelHideHandler& onHide);
  // The suggestion chosen on a lose panel that closed, 0 for any other panel.
  static int losePanelChoice(OvPanel* panel);

  BattleScene* scene;
  platform::Ref<BattleInfoPanel> panel;
  int battleType = 0;
  platform::Ref<platform::Array> cards;
  platform::Ref<platform::Array> spells;
  bool autoButton = false;
  bool resultButton = false;
  bool pauseAllowed = true;
  int trophyKind = 0;
  int trophyCount = 0;
  std::string progress;
  int operationTime = 0;
  int round = 1;
  bool operable = false;
  bool buttonsEnabled = true;
  int resets = 0;
};
