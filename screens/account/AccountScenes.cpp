/*
 * Puts an account layer into a tagged scene and passes that scene to the scene manager, or lets
 * ShellScreens build the layer later. The factories pass a null argument, so each screen reached
 * through them starts in its default mode.
 */
#include "screens/account/AccountScenes.h"

#include "app/OvSceneManager.h"
#include "app/ShellScreens.h"
#include "screens/account/LoginLayer.h"
#include "screens/account/LoginLayer2.h"
#include "screens/account/LoginWithAccountLayer.h"
#include "screens/account/NewPlayerLayer.h"
#include "screens/account/RegisterLayer.h"

namespace AccountScenes {

platform::Scene* wrap(OvLayer* layer, int sceneTag) {
  platform::Scene* scene = platform::Scene::create();
  scene->setTag(sceneTag);
  // The scene gets its tag either way, so a null layer still yields a scene that can be made
  // current.
  if (layer) {
    layer->setTag(0);
    scene->addChild(layer);
  }
  return scene;
}

void open(OvLayer* layer, int sceneTag, SCENE_SET_MODE mode) {
  OvSceneManager::sharedManager()->SetCurrentScene(wrap(layer, sceneTag), mode);
}

void registerFactories() {
  // The cast gives the lambdas one return type, OvLayer*; the layer is built when the factory
  // runs, not here.
  ShellScreens::setFactory(kSceneLogin, [] { return static_cast<OvLayer*>(LoginLayer::create(nullptr)); });
  ShellScreens::setFactory(kSceneSdkLogin, [] { return static_cast<OvLayer*>(LoginLayer2::create(nullptr)); });
  ShellScreens::setFactory(kSceneAccountLogin,
                           [] { return static_cast<OvLayer*>(LoginWithAccountLayer::create(nullptr)); });
  ShellScreens::setFactory(kSceneNewPlayer, [] { return static_cast<OvLayer*>(NewPlayerLayer::create(nullptr)); });
  ShellScreens::setFactory(kSceneRegister, [] { return static_cast<OvLayer*>(RegisterLayer::create(nullptr)); });
}

}  // namespace AccountScenes
