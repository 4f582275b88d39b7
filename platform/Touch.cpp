/*
 * Routes one touch at a time from the device to a layer. touchBegan asks the registered layers on
 * the running scene from front to back and stores the one that claims the touch in owner_; the
 * later calls go to that owner until the touch ends or is cancelled. Layers are held weakly
 * between calls and strongly while their handlers run.
 */
#include "platform/Touch.h"

#include <algorithm>

#include "platform/Director.h"
#include "platform/Scene.h"

namespace platform {
namespace {

// The layers of the tree in drawing order: a parent before its children, children back to front.
void collectInDrawingOrder(Node* node, const std::vector<Layer*>& registered, std::vector<Layer*>& found) {
  // Returning here hides the whole subtree, visible children included.
  if (!node->isVisible()) return;
  if (auto* layer = dynamic_cast<Layer*>(node);
      layer && std::find(registered.begin(), registered.end(), layer) != registered.end()) {
    found.push_back(layer);
  }
  for (Node* child : node->getChildren()) collectInDrawingOrder(child, registered, found);
}

}  // namespace

void TouchDispatcher::add(Layer* layer) {
  // Keeps one entry per layer. It also drops the layer's claim on a touch in progress.
  remove(layer);
  layers_.emplace_back(layer);
}

void TouchDispatcher::remove(Layer* layer) {
  std::erase_if(layers_, [&](const Weak<Layer>& entry) { return !entry.get() || entry.get() == layer; });
  // touchDown_ stays set, so the rest of this touch reaches nobody and no other touch starts
  // before it ends.
  if (owner_.get() == layer) owner_ = nullptr;
}

std::vector<Layer*> TouchDispatcher::layersFrontToBack() const {
  std::vector<Layer*> registered;
  for (const Weak<Layer>& entry : layers_) {
    if (Layer* layer = entry.get()) registered.push_back(layer);
  }
  std::vector<Layer*> found;
  if (Scene* scene = Director::getInstance()->getRunningScene()) collectInDrawingOrder(scene, registered, found);
  std::reverse(found.begin(), found.end());
  return found;
}

void TouchDispatcher::touchBegan(Point location, int id) {
  if (touchDown_) return;
  touchDown_ = true;
  touch_ = {id, location, location, location};
  std::vector<Ref<Layer>> layers;
  // Strong references, since a handler may remove layers that are still to be asked.
  for (Layer* layer : layersFrontToBack()) layers.emplace_back(layer);
  for (Layer* layer : layers) {
    // Checked at the layer's turn, because an earlier handler may have stopped or disabled it.
    if (!layer->isRunning() || !layer->isTouchEnabled()) continue;
    if (layer->onTouchBegan(touch_)) {
      owner_ = layer;
      return;
    }
    // A handler may have ended the touch itself.
    if (!touchDown_) return;
  }
}

void TouchDispatcher::touchMoved(Point location, int id) {
  if (!isCurrent(id)) return;
  touch_.previousLocation = touch_.location;
  touch_.location = location;
  const Ref<Layer> owner{owner_.get()};
  if (owner) owner->onTouchMoved(touch_);
}

void TouchDispatcher::touchEnded(Point location, int id) {
  if (!isCurrent(id)) return;
  touch_.previousLocation = touch_.location;
  touch_.location = location;
  // The state is cleared before the handler runs, so the handler can already begin another touch.
  touchDown_ = false;
  const Ref<Layer> owner{owner_.get()};
  owner_ = nullptr;
  if (owner) owner->onTouchEnded(touch_);
}

void TouchDispatcher::touchCancelled(int id) {
  if (!isCurrent(id)) return;
  touchDown_ = false;
  const Ref<Layer> owner{owner_.get()};
  owner_ = nullptr;
  if (owner) owner->onTouchCancelled(touch_);
}

void TouchDispatcher::tap(Point location, int id) {
  touchBegan(location, id);
  touchEnded(location, id);
}

}  // namespace platform
