#pragma once

#include <functional>

#include "platform/Singleton.h"

class OvLayer;

// The application object the engine drives: the launch shows the loading scene, and going to the background and back
// pauses and resumes the director and the music. It lives for the whole process; a re-created GL context keeps it.
class AppDelegate {
 public:
  // Makes the root layer of the loading scene; the loading screen installs its own. Without one the scene holds a
  // plain root layer.
  using LayerFactory = std::function<OvLayer*()>;

  static AppDelegate* getInstance() { return platform::Singleton<AppDelegate>::get(); }
  static bool exists() { return created_; }
  static void setLoadingLayerFactory(LayerFactory factory);

  bool applicationDidFinishLaunching();
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();

 private:
  friend class platform::Singleton<AppDelegate>;
  AppDelegate();
  ~AppDelegate();

  static inline bool created_ = false;
};

// The native initialisation that the renderer glue calls whenever a GL surface is created: the first time it creates
// the delegate and launches; after that the context was re-created, so it reloads the graphics state and posts
// "event_come_to_foreground".
void nativeInit(int width, int height);
