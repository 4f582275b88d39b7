/*
 * Checks the order of a node's children, which additions a node refuses, how points convert
 * between spaces, and how sprites and textures come from image files. Children get numbered tags,
 * so childTags can turn an order into a plain list to compare. Refused additions surface through
 * takeProblems, and image files are written before a sprite loads them.
 */
#include "platform/Node.h"

#include "platform/Sprite.h"
#include "support/client/ClientTest.h"

namespace platform {
namespace {

using NodeTest = ClientTest;

std::vector<int> childTags(const Node* parent) {
  std::vector<int> tags;
  for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
  return tags;
}

TEST_F(NodeTest, ChildrenAreOrderedByZOrderThenByArrival) {
  Node* parent = Node::create();
  int tag = 0;
  // Z-orders 5, 0, 5, -1 get tags 1 to 4 and sort to 4, 2, 1, 3. Raising tag 4 to z-order 5 counts
  // as a new arrival there, so it lands behind tag 3.
  for (const int zOrder : {5, 0, 5, -1}) parent->addChild(Node::create(), zOrder, ++tag);
  EXPECT_EQ(childTags(parent), (std::vector{4, 2, 1, 3}));
  parent->getChildByTag(4)->setZOrder(5);
  EXPECT_EQ(childTags(parent), (std::vector{2, 1, 3, 4}));
}

TEST_F(NodeTest, AChildIsReorderedBehindASiblingOfItsZOrderOnly) {
  Node* parent = Node::create();
  int tag = 0;
  for (const int zOrder : {0, 0, 0, 2}) parent->addChild(Node::create(), zOrder, ++tag);
  Node* other = Node::create();
  struct Case {
    const char* name;
    int child, sibling;
    std::vector<int> order;
  };
  const Case cases[] = {
      {"behind an earlier sibling", 3, 1, {3, 1, 2, 4}},
      {"behind a later sibling", 3, 2, {1, 3, 2, 4}},
      {"another z-order changes nothing", 4, 1, {1, 3, 2, 4}},
      {"behind itself changes nothing", 2, 2, {1, 3, 2, 4}},
  };
  // The cases share one parent, so each starts from the order the previous one left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    parent->reorderChildBefore(parent->getChildByTag(c.child), parent->getChildByTag(c.sibling));
    EXPECT_EQ(childTags(parent), c.order);
  }
  parent->reorderChildBefore(other, parent->getChildByTag(1));
  EXPECT_EQ(childTags(parent), (std::vector{1, 3, 2, 4})) << "not a child";
  EXPECT_EQ(other->getParent(), nullptr);
}

TEST_F(NodeTest, RefusesChildrenThatWouldBreakTheTree) {
  Node* root = Node::create();
  Node* child = Node::create();
  root->addChild(child);
  root->addChild(nullptr);
  Node::create()->addChild(child);
  child->addChild(root);
  // One problem each for the null child, the child that already has a parent, and the root added
  // below its own child.
  EXPECT_EQ(takeProblems().size(), 3u);
  EXPECT_EQ(child->getParent(), root);
  EXPECT_EQ(root->getParent(), nullptr);
}

TEST_F(NodeTest, ConvertsPointsThroughAnchorScaleAndRotation) {
  Node* parent = Node::create();
  parent->setPosition({100, 200});
  parent->setScale(2, 3);
  Node* child = Node::create();
  child->setContentSize({20, 10});
  // The anchor is (10, 5) in the child, so (20, 5) lies 10 to its right. Turned it is (0, -10),
  // moved (30, 30), scaled (60, 90), and moved again (160, 290).
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition({30, 40});
  child->setRotation(90);
  parent->addChild(child);

  // A quarter turn clockwise takes the middle of the right edge to below the anchor point.
  EXPECT_EQ(child->convertToWorldSpace({20, 5}), (Point{160, 290}));
  EXPECT_EQ(child->convertToNodeSpace({160, 290}), (Point{20, 5}));
  // Scale 0 has no inverse, so the conversion answers with the anchor point instead of dividing by
  // zero.
  child->setScale(0);
  EXPECT_EQ(child->convertToNodeSpace({160, 290}), (Point{10, 5}));
}

TEST_F(NodeTest, ASpriteTakesItsSizeFromTheImageHeader) {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes; a string built from the bare literal would end at the first
  // one.
  const std::string jpeg = "\xFF\xD8\xFF\xC4\x00\x04..\xFF\xFF\xC2\x00\x11\x08\x01\x81\x01\x33"s;
  writeImage("a.png", 640, 200);
  writeResource("a.jpg", jpeg);
  writeResource("cut.jpg", jpeg.substr(0, jpeg.size() - 1));
  writeResource("text.png", "not an image, but long enough to be one");

  EXPECT_EQ(Sprite::create("a.png")->getContentSize(), (Size{640, 200}));
  EXPECT_EQ(Sprite::create("a.jpg")->getContentSize(), (Size{307, 385}));
  for (const char* file : {"cut.jpg", "text.png", "missing.png", ""}) EXPECT_EQ(Sprite::create(file), nullptr) << file;
}

TEST_F(NodeTest, TheTextureCacheKeepsOnlyWhatIsInUse) {
  writeImage("used.png", 1, 1);
  writeImage("unused.png", 1, 1);
  TextureCache* cache = TextureCache::getInstance();
  const Ref<Sprite> sprite{Sprite::create("used.png")};
  // A Weak pointer does not count as use, so it can show that the texture is gone.
  const Weak<Texture> unused = cache->load("unused.png");
  step();
  cache->removeUnusedTextures();
  EXPECT_EQ(unused.get(), nullptr);
  EXPECT_EQ(cache->load("used.png"), sprite->getTexture());
}

}  // namespace
}  // namespace platform
