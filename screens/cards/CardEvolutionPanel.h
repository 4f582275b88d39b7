#pragma once

#include "platform/Callback.h"
#include "screens/cards/CardPowerUpSubPanel.h"

class CardEvolutionPanel : public CardPowerUpSubPanel {
 public:
  static CardEvolutionPanel* create() { return platform::makeInitialized<CardEvolutionPanel>(); }
};
