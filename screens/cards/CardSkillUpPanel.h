#pragma once

#include "platform/Callback.h"
#include "screens/cards/CardPowerUpSubPanel.h"

class CardSkillUpPanel : public CardPowerUpSubPanel {
 public:
  static CardSkillUpPanel* create() { return platform::makeInitialized<CardSkillUpPanel>(); }
};
