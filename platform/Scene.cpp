#include "platform/Scene.h"

#include "platform/Director.h"

namespace platform {

Layer::Layer() { Node::setContentSize(Director::getInstance()->getDesignSize()); }

Scene::Scene() { Node::setContentSize(Director::getInstance()->getDesignSize()); }

}  // namespace platform
