#include "kit/ResourceBarWidget.h"

#include <algorithm>

#include "kit/OvButton.h"
#include "kit/OvText.h"
#include "kit/Placeholder.h"
#include "kit/ResourceBar2.h"
#include "platform/Containers.h"
#include "platform/NotificationCenter.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::TouchEventType;
using platform::ui::Widget;

namespace {

constexpr char kUpdateViewNotification[] = "updateViewNotification";

int valueOf(const ResourceBarModel& model, ResourceBarWidget::Value value) {
  switch (value) {
    case ResourceBarWidget::Value::kGold: return model.getGold();
    case ResourceBarWidget::Value::kDiamond: return model.getDiamond();
    case ResourceBarWidget::Value::kSpirit: return model.getSpirit();
    case ResourceBarWidget::Value::kZero: return 0;
  }
  return 0;
}

}  // namespace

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
    if (OvText* text = layout->requireChild<OvText>(binding.name)) texts_.push_back({text, binding.value});
  }
  for (const ButtonBinding& binding : buttons) {
    OvButton* button = layout->requireChild<OvButton>(binding.name);
    if (!button) continue;
    buttons_.push_back(button);
    button->setPressedActionEnabled(false);
    if (binding.window == Window::kMining) {
      button->addTouchEventListener({this, &ResourceBarWidget::clickToPopUpPanelMiningPanel});
    } else if (binding.window == Window::kCharge) {
      button->addTouchEventListener({this, &ResourceBarWidget::clickToPopUpPanelChargeLayer});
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
  refresh();
  platform::NotificationCenter::getInstance()->addObserver({this, &ResourceBarWidget::onResourcesChanged},
                                                           kUpdateViewNotification);
}

void ResourceBarWidget::onExit() {
  Widget::onExit();
  platform::NotificationCenter::getInstance()->removeObserver(this, kUpdateViewNotification);
}

void ResourceBarWidget::refresh() {
  const ResourceBarModel* model = ResourceBarModel::get();
  if (!model) return;
  for (const BoundText& bound : texts_) bound.text->setText(valueOf(*model, bound.value));
}

void ResourceBarWidget::onResourcesChanged(platform::Object* payload) {
  const auto* code = dynamic_cast<const platform::Integer*>(payload);
  if (code && std::ranges::find(codes_, code->getValue()) != codes_.end()) refresh();
}

void ResourceBarWidget::clickToPopUpPanelMiningPanel(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) ResourceBarPanels::toggleMiningPanel();
}

void ResourceBarWidget::clickToPopUpPanelChargeLayer(platform::Object* /*sender*/, TouchEventType event) {
  if (event == TouchEventType::kEnded) ResourceBarPanels::toggleChargeLayer();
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
