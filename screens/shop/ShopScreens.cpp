/*
 * Joins the shop's panels to the code beneath it through one static object, which serves as both
 * the models' panel opener and the resource bars' panel source. Named requests end in
 * PopupManager's queue, while the create methods hand a new panel to their caller.
 */
#include "screens/shop/ShopScreens.h"

#include "app/PopupManager.h"
#include "platform/Log.h"
#include "screens/shop/BuyAPPanel.h"
#include "screens/shop/ChargeLayer.h"
#include "screens/shop/ChargeReceiptFunction.h"
#include "screens/shop/MiningPanel.h"

ShopScreens* ShopScreens::getInstance() {
  static ShopScreens screens;
  return &screens;
}

void ShopScreens::install() {
  ShopScreens* screens = getInstance();
  ModelHooks::panels = screens;
  ResourceBarPanels::set(screens);
  ChargeReceiptFunction::getInstance()->start();
}

void ShopScreens::uninstall() {
  // Clears a seam only while it still points here, so another object registered since install()
  // stays in place.
  if (ModelHooks::panels == getInstance()) ModelHooks::panels = nullptr;
  if (ResourceBarPanels::get() == getInstance()) ResourceBarPanels::set(nullptr);
}

void ShopScreens::showPanel(const std::string& panel, int queue) {
  OvPanel* shown = nullptr;
  if (panel == "BuyAPPanel") shown = createBuyAPPanel();
  if (panel == "ChargeLayer") shown = createChargeLayer();
  if (!shown) {
    platform::logError("ShopScreens::showPanel no panel %s", panel);
    return;
  }
  PopupManager::getInstance()->addPopup(shown, nullptr, queue);
}

OvPanel* ShopScreens::createMiningPanel() { return MiningPanel::create(); }

OvPanel* ShopScreens::createChargeLayer() { return ChargeLayer::create(); }

OvPanel* ShopScreens::createBuyAPPanel() { return BuyAPPanel::create(); }
