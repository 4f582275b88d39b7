#pragma once

#include "app/OvLayer.h"
#include "app/SceneTag.h"
#include "platform/Scene.h"

// The account screens' scenes and the shell's factories for them.
namespace AccountScenes {

// A new scene of that tag holding the layer as its first child (tag 0); a null layer leaves the scene empty.
platform::Scene* wrap(OvLayer* layer, int sceneTag);
// Makes the scene current in that mode.
void open(OvLayer* layer, int sceneTag, SCENE_SET_MODE mode);
// Registers the login (202), channel login (203), account login (204), new-player (207) and registration (208)
// screens with ShellScreens, so that the loading screen and the login reach them.
void registerFactories();

}  // namespace AccountScenes
