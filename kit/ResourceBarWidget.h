#pragma once

#include <string>
#include <vector>

#include "app/base/ViewUpdateType.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ui/Widget.h"

class OvButton;
class OvPanel;
class OvText;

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

// The popup queues the bars' windows open in: the screen framework's, which the shell installs at start-up. Without
// them the buttons open nothing.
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

// What the four resource bars share: a strip read from its own layout whose texts show some of the player's resources
// and whose buttons open (and, tapped again, close) the windows to get more, through ResourceBarPanels. It follows
// "updateViewNotification" only while it is on the stage, and every entry brings it up to date.
class ResourceBarWidget : public platform::ui::Widget {
 public:
  // The code some bars follow besides the player model's (viewUpdateType), which never posts it.
  static constexpr int kViewUpdateMaterial = 14;

  // What a text of the bar shows.
  enum class Value { kGold, kDiamond, kSpirit, kAPOfMax, kZero };
  // What a button of the bar opens.
  enum class Window { kNone, kMining, kCharge, kBuyAP };

  struct TextBinding {
    const char* name;
    Value value;
  };
  struct ButtonBinding {
    const char* name;
    Window window;
  };

  void refresh();
  virtual void onResourcesChanged(platform::Object* code);
  void clickToPopUpPanelMiningPanel(platform::Object* sender, platform::ui::TouchEventType event);
  void clickToPopUpPanelChargeLayer(platform::Object* sender, platform::ui::TouchEventType event);
  void clickToPopUpPanelBuyAPPanel(platform::Object* sender, platform::ui::TouchEventType event);

  // The bound children by name; null for a name the bar does not bind or its layout lacks.
  OvText* getText(const std::string& name) const;
  OvButton* getButton(const std::string& name) const;

 protected:
  // Reads the layout, added as the bar's child, and binds its children; the bar refreshes on the given codes.
  bool initBar(const char* layoutFile, const std::vector<TextBinding>& texts, const std::vector<ButtonBinding>& buttons,
               std::vector<int> codes);
  // In the placeholder's place: its position and z-order, in its parent.
  void takePlaceOf(platform::ui::Widget* placeholder);
  // A new bar of that kind in the placeholder's place; null without a placeholder.
  template <class Bar>
  static Bar* createInPlaceOf(platform::ui::Widget* placeholder, const std::string& name) {
    if (!platform::require(placeholder, name + "::create source can`t be NULL")) return nullptr;
    Bar* bar = Bar::create();
    if (bar) bar->takePlaceOf(placeholder);
    return bar;
  }
  // The integer a notification of "updateViewNotification" carries; -1 for anything else.
  static int codeOf(platform::Object* payload);

  void onEnter() override;
  void onExit() override;

  platform::ui::Widget* getLayout() const { return layout_; }

 private:
  struct BoundText {
    OvText* text;
    Value value;
  };

  platform::ui::Widget* layout_ = nullptr;
  std::vector<BoundText> texts_;
  std::vector<OvButton*> buttons_;
  std::vector<int> codes_;
};
