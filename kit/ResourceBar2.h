#pragma once

#include "platform/Object.h"
#include "platform/ui/Widget.h"

class OvButton;
class OvPanel;
class OvText;
class OvTimer;

// What the resource bars read of the logged-in player; the player model implements it.
class ResourceBarModel {
 public:
  virtual ~ResourceBarModel() = default;
  virtual int getGold() const = 0;
  virtual int getDiamond() const = 0;
  virtual int getSpirit() const = 0;
  virtual int getAP() const = 0;
  virtual int getMaxAP() const = 0;
  // The time service's id of the repeating AP time-out; 0 without one.
  virtual unsigned getAPTimeoutId() const = 0;

  // Not owned; null to remove it.
  static void set(ResourceBarModel* model);
  static ResourceBarModel* get();
};

// The windows the bars' buttons open: the gold mining (queue 49), the recharge (queue 28) and the AP purchase (queue
// 68) panels of the screens. Without a factory, or when it makes none, the buttons open nothing.
class ResourceBarPanels {
 public:
  virtual ~ResourceBarPanels() = default;
  virtual OvPanel* createMiningPanel() = 0;
  virtual OvPanel* createChargeLayer() = 0;
  virtual OvPanel* createBuyAPPanel() = 0;

  static void set(ResourceBarPanels* panels);
  static ResourceBarPanels* get();

  // What every bar's buttons do, the one way they open their windows: the window of that kind closes when one is
  // showing, else a new one opens.
  static void toggleMiningPanel();
  static void toggleChargeLayer();
  static void toggleBuyAPPanel();
};

// The popup queues the bars' windows open in: the screen framework's, which registers them as soon as it is linked in,
// before main. Without them the buttons open nothing.
class ResourceBarPopups {
 public:
  virtual ~ResourceBarPopups() = default;
  // Closes the window showing in that queue; false when none is.
  virtual bool hideShowingPanel(int queue) = 0;
  virtual bool hasActiveQueue() const = 0;
  virtual void addPopup(OvPanel* panel, int queue) = 0;

  static void set(ResourceBarPopups* popups);
  static ResourceBarPopups* get();
};

// The strip of gold, diamonds and action points at the top of most windows ("_com_resourceBar2.json"), with the
// count-down to the next action point and three buttons that open (and, tapped again, close) the windows to get more.
// It follows "updateViewNotification" only while it is on the stage.
class ResourceBar2 : public platform::ui::Widget {
 public:
  static constexpr char kLayoutFile[] = "_com_resourceBar2.json";
  static constexpr char kTimerName[] = "ResourceBar2Timer";

  static ResourceBar2* create() { return platform::makeInitialized<ResourceBar2>(); }
  // In the placeholder's place: its position and z-order, in its parent.
  static ResourceBar2* create(platform::ui::Widget* placeholder);
  bool init() override;

  void refresh();
  void onResourcesChanged(platform::Object* code);
  void resetAPTimer(OvTimer* timer);

  void clickToPopUpPanelMiningPanel(platform::Object* sender, platform::ui::TouchEventType event);
  void clickToPopUpPanelChargeLayer(platform::Object* sender, platform::ui::TouchEventType event);
  void clickToPopUpPanelBuyAPPanel(platform::Object* sender, platform::ui::TouchEventType event);

  OvText* getGoldText() const { return gold_; }
  OvText* getDiamondText() const { return diamond_; }
  OvText* getAPText() const { return ap_; }
  OvTimer* getTimer() const { return timer_; }
  OvButton* getGoldButton() const { return goldButton_; }
  OvButton* getDiamondButton() const { return diamondButton_; }
  OvButton* getAPButton() const { return apButton_; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void setTimerToAPTimeout();

  OvText* gold_ = nullptr;
  OvText* diamond_ = nullptr;
  OvText* ap_ = nullptr;
  OvTimer* timer_ = nullptr;
  OvButton* goldButton_ = nullptr;
  OvButton* diamondButton_ = nullptr;
  OvButton* apButton_ = nullptr;
};
