#pragma once

#include <string>

#include "battle/ArmyInfoRows.h"
#include "platform/Containers.h"
#include "platform/ui/Widget.h"

class OvList;

// The army overlay of the battle HUD: both armies' six positions and the spells brought in, with dead cards marked;
// touching a card or a spell shows its details, touching the background hides the overlay. It is laid over a
// placeholder of the HUD's layout and shown and hidden by its visibility; it takes no part in the popup queues.
class ArmyInfomationPanel : public platform::ui::Widget {
 public:
  // The placeholder holds the overlay's layout: "PlayerCardContainer", "EnemyCardContainer", "MagicContainer" and
  // "ArmyDetailPanel". Null when it lacks one of them.
  static ArmyInfomationPanel* create(platform::ui::Widget* placeholder);

  virtual bool initByUI(platform::ui::Widget* placeholder);

  // cards: the CardVOs of the battle, own ones (owner 1) and the enemy's in their order; spells: SkillVOs.
  void setArmy(platform::Array* cards, platform::Array* spells);
  // The first position of the player's army, then of the enemy's, holding that card.
  void setCardDead(const std::string& instanceId, bool dead);
  void clear();

  void onCardClicked(OvListItemRender* row);
  void onMagicClicked(OvListItemRender* row);
  ArmyInfoElementLIRVO* getSelectedElement() const { return selected_; }
  void setSelectedElement(ArmyInfoElementLIRVO* element);

  OvList* getPlayerList() const { return playerList_; }
  OvList* getEnemyList() const { return enemyList_; }
  OvList* getMagicList() const { return magicList_; }
  OvList* getDetailList() const { return detailList_; }

 protected:
  ArmyInfomationPanel() = default;

 private:
  void onBackgroundTouch(platform::Object* sender, platform::ui::TouchEventType event);
  void showDetails(ArmyInfoElementLIRVO* element);

  OvList* playerList_ = nullptr;
  OvList* enemyList_ = nullptr;
  OvList* magicList_ = nullptr;
  OvList* detailList_ = nullptr;
  platform::Ref<ArmyInfoElementLIRVO> selected_;
};
