#pragma once

#include "data/SkillVO.h"
#include "kit/OvListProtocol.h"

class OvSkill;
class OvText;

// A cell of the HUD's spell list: the spell's thumbnail and name. A touch on the thumbnail raises "onMagicSelected";
// holding it posts "checkBattleElementNotification" with the spell, which the scene answers with its introduction.
class BattleMagicLIR : public OvListItemRender {
 public:
  static constexpr char kLayoutFile[] = "_battleMagicListItemRender.json";
  static constexpr char kSelectEvent[] = "onMagicSelected";

  static BattleMagicLIR* create() { return platform::makeInitialized<BattleMagicLIR>(); }

  bool init() override;
  void setData(platform::Object* data) override;
  SkillVO* getSpell() const { return dynamic_cast<SkillVO*>(getData()); }
  OvSkill* getIcon() const { return icon_; }

 protected:
  using OvListItemRender::createCloneInstance;
  platform::ui::Widget* createCloneInstance() override { return create(); }

 private:
  void onIconTouch(platform::Object* sender, platform::ui::TouchEventType event);

  OvSkill* icon_ = nullptr;
  OvText* name_ = nullptr;
};
