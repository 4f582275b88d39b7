#pragma once

#include <rapidjson/document.h>

#include <string>

#include "app/OvPanel.h"
#include "battle/BattleScene.h"
#include "platform/Containers.h"
#include "platform/Geometry.h"

// Everything the scene asks of its HUD and of its result panels and rewards goes through here, so that the scene's
// own code does not change with theirs. Until the HUD and the panels exist, it keeps what the scene told it (the
// tests read it) and shows plain panels in the result queue.
struct BattleScene::Hud {
  explicit Hud(BattleScene* owner);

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
