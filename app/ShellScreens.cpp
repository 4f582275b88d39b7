/*
 * Builds scenes from a table of layer factories keyed by scene tag, which setFactory() fills or
 * overwrites and makeScene() reads.
 */
#include "app/ShellScreens.h"

#include <map>

#include "app/OvLayer.h"
#include "platform/Scene.h"

namespace {

std::map<int, ShellScreens::Factory>& factories() {
  static std::map<int, ShellScreens::Factory> table;
  return table;
}

}  // namespace

void ShellScreens::setFactory(int sceneTag, Factory factory) { factories()[sceneTag] = std::move(factory); }

void ShellScreens::clearFactories() { factories().clear(); }

platform::Scene* ShellScreens::makeScene(int sceneTag) {
  platform::Scene* scene = platform::Scene::create();
  scene->setTag(sceneTag);
  const auto found = factories().find(sceneTag);
  // An empty factory counts as none and gives the plain layer; a factory that returns null leaves
  // the scene without a child.
  OvLayer* layer = found != factories().end() && found->second ? found->second() : OvLayer::create(nullptr);
  if (layer) {
    layer->setTag(0);
    scene->addChild(layer);
  }
  return scene;
}
