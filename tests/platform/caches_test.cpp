#include "platform/Animation.h"
#include "platform/Sprite.h"
#include "platform/SpriteFrameCache.h"
#include "support/client/ClientTest.h"

namespace platform {
namespace {

class CachesTest : public ClientTest {
 protected:
  static SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }

  void writeSheet(const std::string& name, const std::string& frame, int format) {
    writeResource(name, "<plist><dict><key>frames</key><dict><key>hero_0.png</key><dict>" + frame +
                            "</dict></dict><key>metadata</key><dict><key>format</key><integer>" +
                            std::to_string(format) +
                            "</integer><key>textureFileName</key><string>hero.png</string></dict></dict></plist>");
  }
};

TEST_F(CachesTest, ReadsTheFramesOfEverySheetFormat) {
  writeImage("anim/hero.png", 256, 256);
  const struct {
    const char* name;
    int format;
    std::string frame;
    Rect rect;
    bool rotated;
    Point offset;
    Size original;
  } cases[] = {
      {"format 0",
       0,
       "<key>x</key><real>2</real><key>y</key><real>4</real><key>width</key><real>30</real><key>height</key>"
       "<real>40</real><key>offsetX</key><real>1</real><key>offsetY</key><real>-1</real><key>originalWidth</key>"
       "<real>32</real><key>originalHeight</key><real>42</real>",
       {{2, 4}, {30, 40}},
       false,
       {1, -1},
       {32, 42}},
      {"format 2",
       2,
       "<key>frame</key><string>{{2,4},{30,40}}</string><key>offset</key><string>{1,-1}</string><key>rotated</key>"
       "<true/><key>sourceSize</key><string>{32,42}</string>",
       {{2, 4}, {30, 40}},
       true,
       {1, -1},
       {32, 42}},
      {"format 3",
       3,
       "<key>textureRect</key><string>{{2,4},{30,40}}</string><key>spriteOffset</key><string>{1,-1}</string>"
       "<key>textureRotated</key><false/><key>spriteSourceSize</key><string>{32,42}</string>",
       {{2, 4}, {30, 40}},
       false,
       {1, -1},
       {32, 42}},
      {"no source size",
       1,
       "<key>frame</key><string>{{0,0},{30,40}}</string>",
       {{0, 0}, {30, 40}},
       false,
       {},
       {30, 40}},
  };
  for (const auto& c : cases) {
    frames()->removeSpriteFrames();
    writeSheet("anim/hero.plist", c.frame, c.format);
    ASSERT_TRUE(frames()->addSpriteFramesWithFile("anim/hero.plist")) << c.name;
    const SpriteFrame* frame = frames()->getSpriteFrameByName("hero_0.png");
    ASSERT_NE(frame, nullptr) << c.name;
    EXPECT_EQ(frame->getRect(), c.rect) << c.name;
    EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
    EXPECT_EQ(frame->getOffset(), c.offset) << c.name;
    EXPECT_EQ(frame->getOriginalSize(), c.original) << c.name;
    EXPECT_EQ(frame->getTextureFile(), "anim/hero.png") << c.name;
    ASSERT_NE(frame->getTexture(), nullptr) << c.name;
  }
}

TEST_F(CachesTest, ABadSheetIsRefusedAndABadFrameLeftOut) {
  writeResource("empty.plist", "<plist><dict></dict></plist>");
  writeSheet("half.plist", "<key>frame</key><string>{{0,0}}</string>", 2);
  EXPECT_FALSE(frames()->addSpriteFramesWithFile("missing.plist"));
  EXPECT_FALSE(frames()->addSpriteFramesWithFile("empty.plist"));
  EXPECT_TRUE(frames()->addSpriteFramesWithFile("half.plist"));
  EXPECT_EQ(frames()->getSpriteFrameByName("hero_0.png"), nullptr);
  EXPECT_EQ(takeProblems(), Texts({"sprite sheet missing.plist is missing", "sprite sheet empty.plist has no frames",
                                   "sprite sheet half.plist has a frame without its rectangle"}));
}

TEST_F(CachesTest, UnusedFramesAndTexturesAreForgotten) {
  writeImage("hero.png", 64, 64);
  writeSheet("hero.plist", "<key>frame</key><string>{{0,0},{30,40}}</string>", 2);
  frames()->addSpriteFramesWithFile("hero.plist");
  Ref<Sprite> sprite{Sprite::createWithSpriteFrameName("hero_0.png")};
  ASSERT_NE(sprite.get(), nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size({30, 40}));
  frames()->removeUnusedSpriteFrames();
  EXPECT_NE(frames()->getSpriteFrameByName("hero_0.png"), nullptr);
  sprite = nullptr;
  step();  // The pool's reference goes.
  frames()->removeUnusedSpriteFrames();
  EXPECT_EQ(frames()->getSpriteFrameByName("hero_0.png"), nullptr);
  EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("hero.plist"));
}

TEST_F(CachesTest, AnAnimationShowsItsFramesInTurn) {
  Scene* scene = stage();
  std::vector<Ref<SpriteFrame>> list;
  for (int i = 0; i < 3; ++i) {
    list.emplace_back(SpriteFrame::create(nullptr, {{i * 10.0f, 0}, {10, 10}}));
  }
  Animation* animation = Animation::create(list, 0.1f);
  AnimationCache::getInstance()->addAnimation(animation, "walk");
  ASSERT_EQ(AnimationCache::getInstance()->getAnimation("walk"), animation);
  Sprite* sprite = Sprite::create();
  scene->addChild(sprite);
  sprite->runAction(action::animate(AnimationCache::getInstance()->getAnimation("walk")->clone()));
  step();
  Texts shown;
  for (int i = 0; i < 4; ++i) {
    shown.push_back(format("%g", sprite->getSpriteFrame()->getRect().origin.x));
    step(0.1f);
  }
  EXPECT_EQ(shown, Texts({"0", "10", "20", "20"}));
  EXPECT_FALSE(sprite->hasActions());
}

}  // namespace
}  // namespace platform
