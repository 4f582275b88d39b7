#pragma once

#include <string>

#include "data/ModelHooks.h"
#include "kit/ResourceBar2.h"

// The shop's side of the seams below it: the panels the models' alerts open (the AP purchase and the top-up panels),
// the panels of the resource bars' buttons, and the keeper of the platform's purchases.
class ShopScreens : public ModelPanels, public ResourceBarPanels {
 public:
  static ShopScreens* getInstance();
  // Registers every seam and starts keeping purchases; the application calls it before the first login.
  static void install();
  static void uninstall();

  // "BuyAPPanel" and "ChargeLayer"; any other name opens nothing.
  void showPanel(const std::string& panel, int queue) override;
  OvPanel* createMiningPanel() override;
  OvPanel* createChargeLayer() override;
  OvPanel* createBuyAPPanel() override;
};
