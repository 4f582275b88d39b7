/*
 * Launches the application and follows it to the background and back. The first nativeInit() sets
 * the frame size and runs the launch, which gives the director its view and runs a loading scene.
 * Later calls find that view and only restore the graphics state. The loading scene's root layer
 * comes from a factory that has to be installed before the launch.
 */
#include "app/AppDelegate.h"

#include "app/OvLayer.h"
#include "app/OvSceneManager.h"
#include "app/base/GameConfig.h"
#include "app/base/OvMusicManager.h"
#include "platform/Director.h"
#include "platform/GLView.h"
#include "platform/NotificationCenter.h"

namespace {

// A function-local static is built at its first use, so a factory can be installed during the
// static initialisation of another source file.
AppDelegate::LayerFactory& loadingLayerFactory() {
  static AppDelegate::LayerFactory factory;
  return factory;
}

}  // namespace

// The launch reads the factory once; one installed later does not change the scene already shown.
void AppDelegate::setLoadingLayerFactory(LayerFactory factory) { loadingLayerFactory() = std::move(factory); }

AppDelegate::AppDelegate() { created_ = true; }

AppDelegate::~AppDelegate() {
  created_ = false;
  OvMusicManager::getInstance()->end();
}

bool AppDelegate::applicationDidFinishLaunching() {
  platform::Director* director = platform::Director::getInstance();
  platform::GLView* view = platform::GLView::sharedOpenGLView();
  director->setOpenGLView(view);
  view->setDesignResolutionSize({640, 960}, platform::ResolutionPolicy::kShowAll);
  director->setDesignSize({640, 960});
  director->setDisplayStats(false);
  // The interval is in seconds: a frameRate of 60 gives about 0.0167.
  director->setAnimationInterval(1.0 / GameConfig::getInstance()->frameRate);

  platform::Scene* scene = platform::Scene::create();
  scene->setTag(kSceneLoading);
  OvLayer* layer = loadingLayerFactory() ? loadingLayerFactory()() : OvLayer::create(nullptr);
  // A factory may return null; the scene then runs without a root layer.
  if (layer) {
    layer->setTag(0);
    scene->addChild(layer);
  }
  OvSceneManager::sharedManager()->SetCurrentScene(scene, kSceneRun);
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  platform::Director* director = platform::Director::getInstance();
  director->stopAnimation();
  director->pause();
  OvMusicManager::getInstance()->pauseBackgroundMusic();
}

void AppDelegate::applicationWillEnterForeground() {
  platform::Director* director = platform::Director::getInstance();
  director->startAnimation();
  director->resume();
  OvMusicManager::getInstance()->resumeBackgroundMusic();
  if (OvLayer* layer = OvSceneManager::sharedManager()->getCurrentLayer()) layer->onEnterForeground();
}

void nativeInit(int width, int height) {
  platform::Director* director = platform::Director::getInstance();
  // The director has a view once the launch has run, so a view here means a re-created surface.
  // The new width and height are not applied in that case.
  if (platform::GLView* view = director->getOpenGLView()) {
    view->reloadGraphicsState();
    platform::NotificationCenter::getInstance()->postNotification("event_come_to_foreground");
    return;
  }
  // The frame size comes first, since the launch fits the 640 by 960 design area into this view.
  platform::GLView::sharedOpenGLView()->setFrameSize({static_cast<float>(width), static_cast<float>(height)});
  AppDelegate::getInstance()->applicationDidFinishLaunching();
}
