#pragma once

// The tag of every scene; 206 is not used.
enum SceneTag : int {
  kSceneLoading = 201,
  kSceneLogin = 202,
  kSceneSdkLogin = 203,
  kSceneAccountLogin = 204,
  kSceneMain = 205,
  kSceneNewPlayer = 207,
  kSceneRegister = 208,
  kSceneBattle = 209,
};

// How OvSceneManager::SetCurrentScene shows a scene.
enum SCENE_SET_MODE : int { kScenePush = 0, kSceneReplace = 1, kSceneRun = 2 };
