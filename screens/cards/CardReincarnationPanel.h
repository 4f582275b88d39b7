#pragma once

#include "platform/Callback.h"
#include "screens/cards/CardPowerUpSubPanel.h"

class CardReincarnationPanel : public CardPowerUpSubPanel {
 public:
  static CardReincarnationPanel* create() { return platform::makeInitialized<CardReincarnationPanel>(); }
};
