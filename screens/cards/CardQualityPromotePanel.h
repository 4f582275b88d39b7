#pragma once

#include "platform/Callback.h"
#include "screens/cards/CardPowerUpSubPanel.h"

class CardQualityPromotePanel : public CardPowerUpSubPanel {
 public:
  static CardQualityPromotePanel* create() { return platform::makeInitialized<CardQualityPromotePanel>(); }
  void setQualityRemoteFinishHandler(const platform::Callback<void()>& handler) { finishHandler_ = handler; }

 private:
  platform::Callback<void()> finishHandler_;
};
