#pragma once

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/ui/Widget.h"

class OvButton;
class OvText;

// What ResourceBar1, ResourceBar3 and ResourceBar4 share: a strip read from its own layout whose texts show some of
// the player's resources and whose buttons open (and, tapped again, close) the windows to get more, through
// ResourceBarPanels as ResourceBar2's do. It follows "updateViewNotification" only while it is on the stage, and
// every entry brings it up to date.
class ResourceBarWidget : public platform::ui::Widget {
 public:
  // The codes of "updateViewNotification" the bars follow (14 has no meaning in the player model).
  static constexpr int kViewUpdateSpirit = 2;
  static constexpr int kViewUpdateGold = 3;
  static constexpr int kViewUpdateDiamond = 4;
  static constexpr int kViewUpdateMaterial = 14;

  // What a text of the bar shows.
  enum class Value { kGold, kDiamond, kSpirit, kZero };
  // What a button of the bar opens.
  enum class Window { kNone, kMining, kCharge };

  struct TextBinding {
    const char* name;
    Value value;
  };
  struct ButtonBinding {
    const char* name;
    Window window;
  };

  void refresh();
  void onResourcesChanged(platform::Object* code);
  void clickToPopUpPanelMiningPanel(platform::Object* sender, platform::ui::TouchEventType event);
  void clickToPopUpPanelChargeLayer(platform::Object* sender, platform::ui::TouchEventType event);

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
