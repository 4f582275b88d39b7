/*
 * Sizes layers and scenes to the design area and ties a layer's touch registration to its enabled
 * flag and running state.
 */
#include "platform/Scene.h"

#include "platform/Director.h"

namespace platform {

Layer::Layer() { Node::setContentSize(Director::getInstance()->getDesignSize()); }

Layer::~Layer() = default;

void Layer::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  syncRegistration();
}

void Layer::onEnter() {
  Node::onEnter();
  syncRegistration();
}

void Layer::onExit() {
  syncRegistration();
  Node::onExit();
}

void Layer::syncRegistration() {
  TouchDispatcher* dispatcher = TouchDispatcher::getInstance();
  // Enabling touches on a layer that is not running registers nothing yet; onEnter asks again.
  if (touchEnabled_ && isRunning()) {
    dispatcher->add(this);
  } else {
    dispatcher->remove(this);
  }
}

Scene::Scene() { Node::setContentSize(Director::getInstance()->getDesignSize()); }

}  // namespace platform
