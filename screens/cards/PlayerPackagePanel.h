/*
 * Declares an inventory panel that hosts a card list and an item list behind one tab bar and one
 * view stack. Outside code can pick a tab by index, ask for the red points to be recomputed, and
 * reach the lists and the bar through getters. It also takes part in the guide.
 */
#pragma once

#include "app/OvPanel.h"
#include "screens/cards/CardListPanel.h"
#include "screens/cards/ItemListPanel.h"
#include "screens/guide/GuideComponent.h"

class OvButton;
class OvViewStack;
class ToggleButtonBar;

// The player's inventory: the card list and the item list as two tabs, each with its red point.
class PlayerPackagePanel : public OvPanel, public GuideComponent {
 public:
  static constexpr char kLayoutFile[] = "_po_cardDebris.json";
  enum Tab : int { kCardTab = 0, kItemTab = 1 };

  static PlayerPackagePanel* create() { return platform::makeInitialized<PlayerPackagePanel>(); }
  ~PlayerPackagePanel() override;

  bool init() override;
  void initPanel() override;
  void onShow(OvPanel* closedPanel) override;
  void guideProcess(GuideData* step) override;

  void setShowingPanelIndex(int index);
  // The null default lets it be called directly, without an object to pass.
  void redPointUpdate(platform::Object* code = nullptr);
  static bool cardRedPoint();
  static bool itemRedPoint();

  CardListPanel* getCardList() const { return cardList_; }
  ItemListPanel* getItemList() const { return itemList_; }
  ToggleButtonBar* getTabBar() const { return tabs_; }
  OvViewStack* getViewStack() const { return stack_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  // The two lists are held by counted reference, while the widgets below are plain pointers that
  // do not keep their targets alive.
  platform::Ref<CardListPanel> cardList_;
  platform::Ref<ItemListPanel> itemList_;
  OvViewStack* stack_ = nullptr;
  ToggleButtonBar* tabs_ = nullptr;
  OvButton* closeButton_ = nullptr;
};
