#pragma once

#include <rapidjson/fwd.h>

#include <string>

#include "app/OvPanel.h"
#include "screens/guide/GuideComponent.h"

class OvButton;
class OvCard;
class ToggleButtonBar;

// The army screen: the team tabs and the six positions of the shown team. Choosing a tab shows that team and, when it
// holds a card, makes it the current one through the server; touching a position opens the team editor.
class ArmyLayer : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_army.json";
  static constexpr int kPositionCount = 6;

  static ArmyLayer* create() { return platform::makeInitialized<ArmyLayer>(); }
  ~ArmyLayer() override;

  bool init() override;
  void initPanel() override;
  void onFirstShow() override;
  void beforeHide() override;
  void onCloseBtnClicked(platform::Object* sender, platform::ui::TouchEventType event) override;
  void guideProcess(GuideData* step) override;

  bool onTogglebarSelect(OvButton* button, int index);
  void HTTP_RECEIVE_ChangeGroup(const rapidjson::Value& answer, const std::string& query);
  // Shows the team; without the flag it also becomes the current team.
  void ChangeGroup(int index, bool onlyShow);
  void onGroupChanged(platform::Object* team);
  void gotoCardConfigPanel(platform::Object* sender, platform::ui::TouchEventType event);
  void refresh();

  int getShownTeam() const { return shownTeam_; }
  OvCard* getPosition(int index) const;
  ToggleButtonBar* getGroupBar() const { return groupBar_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  int teamNumber_ = 1;
  int shownTeam_ = 0;
  ToggleButtonBar* groupBar_ = nullptr;
  platform::Ref<platform::Array> positions_{platform::Array::create()};
  OvButton* backButton_ = nullptr;
};
