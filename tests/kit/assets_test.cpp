#include <string>
#include <vector>

#include "KitTest.h"
#include "kit/GameActionFactory.h"
#include "kit/OvAssetsManager.h"
#include "kit/OvImageManager.h"
#include "kit/OvObjectPool.h"
#include "platform/Animation.h"
#include "platform/RenderTexture.h"
#include "platform/ui/ImageView.h"
#include "support/client/Probe.h"

#include <cmath>

namespace {

using namespace platform;

class AssetsTest : public KitTest {
 protected:
  AssetsTest() {
    configure({{"battleSkillAnimateFPS", "5"}, {"skillResourceFolder", "skills"}},
              {{"animationFormat", "%s_%d.png"}, {"commonAnimateFPS", "10"}, {"defaultAnimateFolder", "anim"}});
  }

  // A sheet of frames named name_0.png, name_1.png, ... in format 0, with an optional metadata scale.
  void writeSheet(const std::string& path, const std::string& name, int frames, const std::string& scale = "") {
    std::string entries;
    for (int i = 0; i < frames; ++i) {
      entries += "<key>" + name + "_" + std::to_string(i) + ".png</key><dict><key>x</key><integer>" +
                 std::to_string(i * 10) +
                 "</integer><key>y</key><integer>0</integer><key>width</key><integer>10</integer>"
                 "<key>height</key><integer>10</integer></dict>";
    }
    const std::string metadata =
        scale.empty() ? "" : "<key>metadata</key><dict><key>scale</key><string>" + scale + "</string></dict>";
    writeResource(path, "<plist><dict><key>frames</key><dict>" + entries + "</dict>" + metadata + "</dict></plist>");
  }
};

TEST_F(AssetsTest, ASheetBecomesAnAnimationOnce) {
  writeSheet("anim/fire.plist", "fire", 3, "2");
  float scale = 0;
  Action* first = OvAssetsManager::getAnimation("fire", 0, "", "", &scale);
  EXPECT_FLOAT_EQ(first->getDuration(), 0.3f) << "3 frames at the configured 10 per second";
  EXPECT_EQ(scale, 0.5f);
  Animation* cached = AnimationCache::getInstance()->getAnimation("anim/fire.plist");
  ASSERT_NE(cached, nullptr);

  writeSheet("anim/fire.plist", "fire", 5);
  Action* second = OvAssetsManager::getAnimation("fire", 20, "anim", "%s_%d.png", &scale);
  EXPECT_FLOAT_EQ(second->getDuration(), 0.3f) << "the cached frames, not the file's";
  EXPECT_EQ(AnimationCache::getInstance()->getAnimation("anim/fire.plist"), cached);
  EXPECT_EQ(scale, 1) << "no scale in the sheet any more";

  writeSheet("other/smoke.plist", "smoke", 4);
  EXPECT_FLOAT_EQ(OvAssetsManager::getAnimation("smoke", 8, "other")->getDuration(), 0.5f);
}

TEST_F(AssetsTest, AWidgetKeepsOnePlayerAndOneAnimation) {
  writeSheet("anim/fire.plist", "fire", 3);
  auto* widget = ui::Widget::create();
  root()->addChild(widget);
  AnimatePlayerForWidget* player = OvAssetsManager::addAnimateTo(widget, "fire", true);
  EXPECT_EQ(player->getTag(), AnimatePlayerForWidget::PLAYER_TAG);
  EXPECT_EQ(player->getParent(), widget);
  EXPECT_TRUE(std::isinf(player->getActionByTag(kAnimationActionTag)->getDuration()));

  EXPECT_EQ(OvAssetsManager::addAnimateTo(widget, "fire", false), player);
  EXPECT_EQ(widget->getChildren().size(), 1u);
  EXPECT_FLOAT_EQ(player->getActionByTag(kAnimationActionTag)->getDuration(), 0.3f) << "the endless one stopped";
  step(0.2f);
  EXPECT_EQ(player->getParent(), widget);
  step(0.2f);
  EXPECT_TRUE(widget->getChildren().empty()) << "a one-shot player leaves when it ends";
}

TEST_F(AssetsTest, AnimationsRunOnWidgetsAndSprites) {
  writeSheet("anim/fire.plist", "fire", 3, "4");
  auto* image = ui::ImageView::create();
  root()->addChild(image);
  OvAssetsManager::runAnimateInWidget("fire", image, false);
  OvAssetsManager::runAnimateInWidget("fire", image, true);
  Sprite* renderer = image->getVirtualRenderer();
  EXPECT_TRUE(std::isinf(renderer->getActionByTag(kAnimationActionTag)->getDuration()));
  step(1);
  EXPECT_TRUE(renderer->hasActions()) << "the one-shot was replaced, the endless one runs";
  EXPECT_EQ(renderer->getScaleX(), 0.25f);

  auto* sprite = Sprite::create();
  sprite->setVisible(false);
  root()->addChild(sprite);
  sprite->runAction(GameActionFactory::getInstance()->playAnimateForOnce(sprite, "fire"));
  EXPECT_TRUE(sprite->isVisible());
  step(0.4f);
  EXPECT_FALSE(sprite->isVisible());

  writeSheet("skills/arrow.plist", "arrow", 2);
  struct Case {
    Point to;
    float rotation;
  };
  for (const Case& c : {Case{{10, 0}, 0}, Case{{0, 10}, -90}, Case{{-10, 0}, -180}, Case{{0, -10}, 90}}) {
    OvAssetsManager::initBullet(sprite, "arrow", {0, 0}, c.to);
    EXPECT_NEAR(sprite->getRotation(), c.rotation, 1e-3);
  }
  OvAssetsManager::initBullet(sprite, "arrow", {5, 5}, {10, 10});
  EXPECT_EQ(sprite->getPosition(), (Point{5, 5}));
  EXPECT_NEAR(sprite->getRotation(), -45, 1e-3);
  EXPECT_TRUE(std::isinf(sprite->getActionByTag(kNoTag)->getDuration()));
}

TEST_F(AssetsTest, AMissingSheetGivesAnEmptyAnimation) {
  EXPECT_EQ(OvAssetsManager::getAnimation("ghost")->getDuration(), 0);
  EXPECT_EQ(AnimationCache::getInstance()->getAnimation("anim/ghost.plist"), nullptr);
  EXPECT_EQ(takeProblems(),
            (Texts{"sprite sheet anim/ghost.plist is missing", "OvAssetsManager: no frames in anim/ghost.plist"}));
}

TEST_F(KitTest, ReadyMadeActionsFadeTurnAndHide) {
  struct Case {
    bool disableTouch;
    bool touchAfter;
  };
  for (const Case& c : {Case{true, false}, Case{false, true}}) {
    auto* widget = ui::Widget::create();
    widget->setTouchEnabled(true);
    root()->addChild(widget);
    widget->runAction(GameActionFactory::getInstance()->fadeOutAndInvisible(widget, 1, c.disableTouch));
    step(0.5f);
    EXPECT_TRUE(widget->isVisible());
    step(0.5f);
    step();
    EXPECT_EQ(widget->getOpacity(), 0);
    EXPECT_FALSE(widget->isVisible());
    EXPECT_EQ(widget->isTouchEnabled(), c.touchAfter);
  }

  auto* node = Node::create();
  node->setOpacity(0);
  stage()->addChild(node);
  node->runAction(GameActionFactory::getInstance()->fadeInAndRotate360Forever(node, 0.5f, 2));
  step(0.5f);
  EXPECT_EQ(node->getOpacity(), Node::kOpaque);
  step(1);
  EXPECT_NEAR(node->getRotation(), 180, 1e-3);
  step(4);
  EXPECT_TRUE(node->hasActions());
}

TEST_F(KitTest, APoolHandsOutTheLastRecycledFirst) {
  OvObjectPool* pool = OvObjectPool::create();
  EXPECT_EQ(pool->getObject(), nullptr);
  Object* a = String::create("a");
  Object* b = String::create("b");
  pool->recycleObject(a);
  pool->recycleObject(b);
  EXPECT_EQ(pool->getObject(), b);
  EXPECT_EQ(pool->getObject(), a);
  EXPECT_EQ(pool->getObject(), nullptr);

  const Ref<OvObjectPool> kept(pool);
  Weak<Object> handedOut;
  {
    Sprite* sprite = Sprite::create();
    sprite->runAction(action::repeatForever(action::rotateBy(1, 90)));
    pool->recycleAnimatedSprite(sprite);
    EXPECT_FALSE(sprite->hasActions());
    step();
    handedOut = pool->getObject();
  }
  EXPECT_NE(handedOut.get(), nullptr) << "alive to the end of the frame";
  step();
  EXPECT_EQ(handedOut.get(), nullptr);

  pool->recycleObject(String::create("not a sprite"));
  Sprite* fresh = pool->getSprite();
  EXPECT_NE(fresh, nullptr);
  EXPECT_EQ(pool->count(), 0) << "the other kind was dropped";
  pool->recycleObject(fresh);
  EXPECT_EQ(pool->getSprite(), fresh);
  pool->recycleObject(fresh);
  pool->clearObjectPools();
  EXPECT_EQ(pool->count(), 0);
}

TEST_F(AssetsTest, APooledAnimatedSpriteLoops) {
  writeSheet("anim/fire.plist", "fire", 3);
  OvObjectPool* pool = OvObjectPool::create();
  Sprite* sprite = pool->getAnimatedSprite("fire");
  EXPECT_TRUE(std::isinf(sprite->getActionByTag(kNoTag)->getDuration()));
  pool->recycleAnimatedSprite(sprite);
  EXPECT_EQ(pool->getAnimatedSprite("fire"), sprite);
}

// Notes every request; the test answers them.
class RecordingHttpClient : public ImageHttpClient {
 public:
  struct Request {
    std::string url, tag;
    ImageHttpCompletion completion;
  };

  void sendGet(const std::string& url, const std::string& tag, const ImageHttpCompletion& completion) override {
    requests.push_back({url, tag, completion});
  }

  void answer(std::size_t index, bool succeeded, int code, std::string body, std::string error = "") {
    const Request& request = requests.at(index);
    request.completion(this, {request.tag, succeeded, code, std::move(body), std::move(error)});
  }

  std::vector<Request> requests;
};

class ImageManagerTest : public KitTest {
 protected:
  ImageManagerTest() { OvImageManager::getInstance()->setHttpClient(http); }

  ImageLoadedCallback loaded(const std::string& who) {
    probes.push_back(Probe::create(events, who));
    return probes.back()->text();
  }

  static std::string png(int width, int height) {
    std::string data("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    for (const int side : {width, height}) data += {'\0', '\0', static_cast<char>(side >> 8), static_cast<char>(side)};
    return data;
  }

  OvImageManager* images = OvImageManager::getInstance();
  Ref<RecordingHttpClient> http{make<RecordingHttpClient>()};
  std::vector<Ref<Probe>> probes;
};

TEST_F(ImageManagerTest, DownloadsIntoTheWritableFolderAndCallsBack) {
  images->SendHttpRequest(loaded("first"), "http://img/1", "one.png", true);
  images->SendHttpRequest(loaded("second"), "http://img/2", "two.png", false);
  ASSERT_EQ(http->requests.size(), 2u);
  EXPECT_EQ(http->requests[0].url, "http://img/1");
  EXPECT_EQ(http->requests[0].tag, "one.png|0");
  EXPECT_EQ(http->requests[1].tag, "two.png|1");

  takeLog();
  http->answer(1, true, 200, png(8, 4));
  EXPECT_EQ(takeEvents(), Texts{"second two.png"});
  EXPECT_EQ(files()->readFile(images->GetAddressByName("two.png")), png(8, 4));
  const std::vector<LogEntry> log = takeLog();
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0].message, "two.png|1 completed");
  EXPECT_EQ(log[1].message, "response code: 200");
  EXPECT_EQ(log[2].message, "imageLoaded success,imageName:two.png");
  EXPECT_THAT(log[3].message, testing::MatchesRegex("got sprite 0x[0-9A-F]+"));

  http->answer(1, true, 200, png(8, 4));
  EXPECT_EQ(takeEvents(), Texts()) << "a registration is called once";
  Sprite* sprite = OvImageNotificationCenter::getSpriteFromWriteablePath("two.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), (Size{8, 4}));

  images->SendHttpRequest(loaded("again"), "http://img/2", "two.png", true);
  EXPECT_EQ(takeEvents(), Texts{"again two.png"}) << "from the cache, at once";
  EXPECT_EQ(http->requests.size(), 2u);
}

TEST_F(ImageManagerTest, AFailedDownloadWritesAndCallsNothing) {
  images->SendHttpRequest(loaded("first"), "http://img/1", "one.png", false);
  http->answer(0, false, 404, "", "not found");
  EXPECT_EQ(takeEvents(), Texts());
  EXPECT_FALSE(files()->exists(images->GetAddressByName("one.png")));
  EXPECT_EQ(takeProblems(), (Texts{"response failed", "error buffer: not found"}));
  // Its registration is gone, as that of a finished download is: its notification reaches nobody.
  OvImageNotificationCenter::sharedImageNotificationCenter()->postNotification("observer0");
  EXPECT_EQ(takeEvents(), Texts());
}

TEST_F(ImageManagerTest, NamesStayInsideTheWritableFolder) {
  for (const char* name : {"../up.png", "/tmp/abs.png", "a/../../up.png", ""}) {
    images->SendHttpRequest(loaded("bad"), "http://img/x", name, false);
  }
  EXPECT_TRUE(http->requests.empty());
  EXPECT_EQ(takeProblems().size(), 4u);
  images->SendHttpRequest(loaded("nested"), "http://img/x", "cards/a.png", false);
  EXPECT_EQ(http->requests.size(), 1u);
}

TEST_F(ImageManagerTest, AFileThatIsNoImageShowsTheDefault) {
  writeImage("default.png", 3, 3);
  ASSERT_TRUE(files()->writeFile("junk.png", "junk"));
  Sprite* sprite = OvImageNotificationCenter::getSpriteFromWriteablePath("junk.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), (Size{3, 3}));
  EXPECT_EQ(OvImageNotificationCenter::getSpriteFromWriteablePath("none.png"), nullptr);

  OvImageManager::getInstance()->setHttpClient(nullptr);
  images->SendHttpRequest(loaded("offline"), "http://img/1", "one.png", false);
  EXPECT_EQ(takeProblems(), Texts{"OvImageManager: no HTTP client for http://img/1"});
}

TEST_F(KitTest, AMaskedSpriteDrawsTheMaskThenTheSpriteByItsAlpha) {
  writeImage("mask.png", 50, 25);
  writeImage("face.png", 100, 100);
  Sprite* face = Sprite::create("face.png");
  ASSERT_NE(face, nullptr);
  face->setPosition({300, 400});
  Sprite* masked = OvImageNotificationCenter::createMaskedSprite(face, "mask.png");
  ASSERT_NE(masked, nullptr);
  EXPECT_EQ(masked->getContentSize(), (Size{100, 100}));
  EXPECT_TRUE(masked->isFlippedY());
  auto* texture = dynamic_cast<RenderTexture*>(masked->getTexture());
  ASSERT_NE(texture, nullptr);
  const std::vector<RenderTexture::Draw> expected = {
      {"mask.png", {50, 50}, 2, 4, {BlendFactor::kOne, BlendFactor::kZero}},
      {"face.png", {50, 50}, 1, 1, {BlendFactor::kDstAlpha, BlendFactor::kZero}}};
  EXPECT_EQ(texture->getDraws(), expected);
  // The sprite itself is left as it was.
  EXPECT_EQ(face->getPosition(), (Point{300, 400}));
  EXPECT_EQ(face->getBlendFunc(), BlendFunc{});

  EXPECT_EQ(OvImageNotificationCenter::createMaskedSprite(nullptr, "mask.png"), nullptr);
  EXPECT_EQ(OvImageNotificationCenter::createMaskedSprite(face, "none.png"), nullptr);
  EXPECT_EQ(takeProblems(), Texts{"OvImageNotificationCenter: no mask none.png"});
}

}  // namespace
