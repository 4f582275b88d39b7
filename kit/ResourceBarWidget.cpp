/*
 * Builds a bar from tables of names: initBar loads the layout, finds the children and keeps those
 * it found. While the bar is on the stage, a notification whose code is in codes_ makes refresh
 * rewrite the bound texts from the shared model. A finished touch on a button goes through
 * ResourceBarPanels to toggle, which closes the showing window or queues a new one. The model, the
 * panel factory and the popup queues are process-wide pointers set from outside, and each use
 * copes with null.
 */
#include "kit/ResourceBarWidget.h"

#include <algorithm>

#include "app/base/PanelName.h"
#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/Placeholder.h"
#include "platform/Containers.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

// Borrowed pointers shared by all bars: the setters only store them, so whoever sets one must
// replace it or set null before the object dies.
ResourceBarModel* barModel = nullptr;
ResourceBarPanels* barPanels = nullptr;
ResourceBarPopups* barPopups = nullptr;

// Closes the window of that queue when one is showing, else opens a new one.
void toggle(int queue, OvPanel* (ResourceBarPanels::*create)(), int addQueue) {
  ResourceBarPopups* popups = ResourceBarPopups::get();
  // Closing a window uses up the tap; without this return the same tap would open a new one at
  // once.
  if (!popups || popups->hideShowingPanel(queue)) return;
  ResourceBarPanels* panels = ResourceBarPanels::get();
  // Joining the current queue needs one; without any the window opens its own, or a second tap could not find it.
  if (addQueue == kPanelCurrentQueue && !popups->hasActiveQueue()) addQueue = queue;
  if (OvPanel* panel = panels ? (panels->*create)() : nullptr) popups->addPopup(panel, addQueue);
}

// The AP text joins two numbers: 45 points of at most 120 read "45/120".
std::string textOf(const ResourceBarModel& model, ResourceBarWidget::Value value) {
  switch (value) {
    case ResourceBarWidget::Value::kGold: return std::to_string(model.getGold());
    case ResourceBarWidget::Value::kDiamond: return std::to_string(model.getDiamond());
    case ResourceBarWidget::Value::kSpirit: return std::to_string(model.getSpirit());
    case ResourceBarWidget::Value::kAPOfMax:
      return std::to_string(model.getAP()) + "/" + std::to_string(model.getMaxAP());
    case ResourceBarWidget::Value::kZero: return "0";
  }
  // Reached only by a value outside the enum; it gives that path a result too.
  return "0";
}

}  // namespace

void ResourceBarModel::set(ResourceBarModel* model) { barModel = model; }
ResourceBarModel* ResourceBarModel::get() { return barModel; }
void ResourceBarPanels::set(ResourceBarPanels* panels) { barPanels = panels; }
ResourceBarPanels* ResourceBarPanels::get() { return barPanels; }
void ResourceBarPopups::set(ResourceBarPopups* popups) { barPopups = popups; }
ResourceBarPopups* ResourceBarPopups::get() { return barPopups; }

// The first argument is the queue searched for a showing window, the last the queue a new one
// joins; only the AP window names the same queue for both.
void ResourceBarPanels::toggleMiningPanel() { toggle(kPanelMining, &ResourceBarPanels::createMiningPanel, 0); }
void ResourceBarPanels::toggleChargeLayer() { toggle(kPanelCharge, &ResourceBarPanels::createChargeLayer, 0); }
void ResourceBarPanels::toggleBuyAPPanel() { toggle(kPanelBuyAP, &ResourceBarPanels::createBuyAPPanel, kPanelBuyAP); }

bool ResourceBarWidget::initBar(const char* layoutFile, const std::vector<TextBinding>& texts,
                                const std::vector<ButtonBinding>& buttons, std::vector<int> codes) {
  if (!Widget::init()) return false;
  Widget* layout = platform::ui::LayoutReader::getInstance()->widgetFromFile(layoutFile);
  if (!layout) return false;
  layout_ = layout;
  addChild(layout);
  setSize(layout->getSize());
  codes_ = std::move(codes);
  for (const TextBinding& binding : texts) {
    // A child that is not found is left out, so refresh and getText can use the kept pointers
    // without a null test.
    if (OvText* text = layout->requireChild<OvText>(binding.name)) texts_.push_back({text, binding.value});
  }
  for (const ButtonBinding& binding : buttons) {
    OvButton* button = layout->requireChild<OvButton>(binding.name);
    if (!button) continue;
    buttons_.push_back(button);
    button->setPressedActionEnabled(false);
    switch (binding.window) {
      case Window::kMining:
        button->addTouchEventListener({this, &ResourceBarWidget::clickToPopUpPanelMiningPanel});
        break;
      case Window::kCharge:
        button->addTouchEventListener({this, &ResourceBarWidget::clickToPopUpPanelChargeLayer});
        break;
      case Window::kBuyAP:
        button->addTouchEventListener({this, &ResourceBarWidget::clickToPopUpPanelBuyAPPanel});
        break;
      // Such a button gets no listener here but is already in buttons_, so getButton still finds
      // it.
      case Window::kNone: break;
    }
  }
  return true;
}

void ResourceBarWidget::takePlaceOf(Widget* placeholder) {
  setPosition(placeholder->getPosition());
  setZOrder(placeholder->getZOrder());
  kit_placeholder::takePlaceInParent(placeholder, this);
}

void ResourceBarWidget::onEnter() {
  Widget::onEnter();
  // Changes announced while the bar was off the stage went unobserved, so the texts are read anew
  // on each entry.
  refresh();
  platform::NotificationCenter::getInstance()->addObserver({this, &ResourceBarWidget::onResourcesChanged},
                                                           kUpdateViewNotification);
}

void ResourceBarWidget::onExit() {
  Widget::onExit();
  // Undoes the addObserver of onEnter; an override of either method must call this class's version
  // to keep the two paired.
  platform::NotificationCenter::getInstance()->removeObserver(this, kUpdateViewNotification);
}

void ResourceBarWidget::refresh() {
  const ResourceBarModel* model = ResourceBarModel::get();
  // Without a model the texts keep what they last showed.
  if (!model) return;
  for (const BoundText& bound : texts_) bound.text->setText(textOf(*model, bound.value));
}

int ResourceBarWidget::codeOf(platform::Object* payload) {
  // The cast gives null both for a null payload and for an object of another type, so one test
  // covers the two.
  const auto* code = dynamic_cast<const platform::Integer*>(payload);
  return code ? code->getValue() : -1;
}

void ResourceBarWidget::onResourcesChanged(platform::Object* payload) {
  // A bar that lists only kViewUpdateGold, as ResourceBar3 does, ignores a diamond notification.
  if (std::ranges::find(codes_, codeOf(payload)) != codes_.end()) refresh();
}

void ResourceBarWidget::clickToPopUpPanelMiningPanel(platform::Object* /*sender*/, TouchEventType event) {
  // One tap reports several touch events; acting on the end alone makes it toggle the window once.
  if (event == TouchEventType::kEnded) ResourceBarPanels::toggleMiningPanel();
}

void ResourceBarWidget::clickToPopUpPanelChargeLayer(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) ResourceBarPanels::toggleChargeLayer();
}

void ResourceBarWidget::clickToPopUpPanelBuyAPPanel(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) ResourceBarPanels::toggleBuyAPPanel();
}

OvText* ResourceBarWidget::getText(const std::string& name) const {
  for (const BoundText& bound : texts_) {
    if (bound.text->getName() == name) return bound.text;
  }
  return nullptr;
}

OvButton* ResourceBarWidget::getButton(const std::string& name) const {
  for (OvButton* button : buttons_) {
    if (button->getName() == name) return button;
  }
  return nullptr;
}
