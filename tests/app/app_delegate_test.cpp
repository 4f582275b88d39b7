/*
 * Runs the application's launch, pause and resume against a test director. nativeInit stands for
 * the platform handing over a drawing surface: the first call launches the game, a second one
 * restores graphics and keeps the scene. The layer of the loading scene comes from a factory that
 * tests replace to watch the layer or to leave it out.
 */
#include "ScreenTest.h"
#include "app/AppDelegate.h"
#include "platform/Audio.h"
#include "platform/GLView.h"

namespace {

class ForegroundLayer : public OvLayer {
 public:
  static ForegroundLayer* create() { return platform::makeInitialized<ForegroundLayer>(nullptr); }
  void onEnterForeground() override { ++foregrounds; }
  // Shared by all instances, because the delegate creates the layer and the test has no pointer to
  // it; a test resets the count before use.
  static inline int foregrounds = 0;
};

}  // namespace

class AppDelegateTest : public ScreenTest {
 protected:
  // The factory is static and would reach into the next test, so an empty one is put back.
  ~AppDelegateTest() override { AppDelegate::setLoadingLayerFactory({}); }
};

TEST_F(AppDelegateTest, TheLaunchShowsTheLoadingSceneAtTheDesignSize) {
  nativeInit(720, 1280);
  step();
  platform::GLView* view = director()->getOpenGLView();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getDesignResolutionSize(), (platform::Size{640, 960}));
  EXPECT_EQ(view->getResolutionPolicy(), platform::ResolutionPolicy::kShowAll);
  // Show-all takes the smaller ratio so that the whole design fits: 720 / 640 = 1.125 against 1280
  // / 960 = 1.333.
  EXPECT_FLOAT_EQ(view->getScale(), 1.125f);
  EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30);
  EXPECT_FALSE(director()->isDisplayStats());
  EXPECT_EQ(director()->getRunningScene()->getTag(), kSceneLoading);
  ASSERT_NE(scenes()->getCurrentLayer(), nullptr);
  EXPECT_EQ(scenes()->getCurrentLayer()->getTag(), 0);
}

TEST_F(AppDelegateTest, ARecreatedContextReloadsAndPostsComingToTheForegroundOnce) {
  const platform::Ref<Counter> foreground = Counter::watch("event_come_to_foreground");
  nativeInit(640, 960);
  step();
  // Remembered to show that the second nativeInit keeps this very scene and does not launch again.
  platform::Scene* scene = director()->getRunningScene();
  nativeInit(640, 960);
  step();
  EXPECT_EQ(foreground->count, 1);
  EXPECT_EQ(director()->getOpenGLView()->getGraphicsReloads(), 1);
  EXPECT_EQ(director()->getRunningScene(), scene);
  EXPECT_EQ(director()->getSceneCount(), 1);
}

TEST_F(AppDelegateTest, TheBackgroundPausesAndTheForegroundResumesAndTellsTheLayer) {
  ForegroundLayer::foregrounds = 0;
  AppDelegate::setLoadingLayerFactory([] { return static_cast<OvLayer*>(ForegroundLayer::create()); });
  nativeInit(640, 960);
  step();
  AppDelegate* app = AppDelegate::getInstance();
  app->applicationDidEnterBackground();
  EXPECT_TRUE(director()->isPaused());
  EXPECT_FALSE(director()->isAnimating());
  app->applicationWillEnterForeground();
  EXPECT_FALSE(director()->isPaused());
  EXPECT_TRUE(director()->isAnimating());
  EXPECT_EQ(ForegroundLayer::foregrounds, 1);
}

TEST_F(AppDelegateTest, ComingBackWithoutARootLayerOnlyResumes) {
  // A factory that returns null leaves the scene without a root layer, so coming back finds no
  // layer to tell.
  AppDelegate::setLoadingLayerFactory([] { return static_cast<OvLayer*>(nullptr); });
  nativeInit(640, 960);
  step();
  EXPECT_EQ(scenes()->getCurrentLayer(), nullptr);
  AppDelegate::getInstance()->applicationDidEnterBackground();
  AppDelegate::getInstance()->applicationWillEnterForeground();
  EXPECT_FALSE(director()->isPaused());
}
