// GameUtils: nodes and scheduling.

#include "app/base/GameUtils.h"
#include "platform/Director.h"
#include "platform/DrawNode.h"
#include "platform/Log.h"
#include "platform/Sprite.h"

using platform::Node;
using platform::Point;
using platform::Rect;
using platform::Size;

namespace {

Size scaledBy(Size size, const Node* node) { return {size.width * node->getScaleX(), size.height * node->getScaleY()}; }

}  // namespace

void GameUtils::delayCall(float delay, const platform::TickCallback& callback) {
  platform::Director::getInstance()->getScheduler()->scheduleOnce(callback, delay);
}

Rect GameUtils::getNodeRect(const Node* node, const Node* relativeTo) {
  Size size = scaledBy(node->getContentSize(), node);
  const Point anchor = node->getAnchorPoint();
  // The position is where the anchor point sits, so the scaled anchor offset leads back to the
  // lower left corner: a 100 x 50 node at (200, 100) with anchor (0.5, 0.5) starts at (150, 75).
  Point origin = node->getPosition() - Point{anchor.x * size.width, anchor.y * size.height};
  // A position is expressed in the parent's space, so the parent converts it, not the node.
  if (node->getParent()) origin = node->getParent()->convertToWorldSpace(origin);
  if (relativeTo) return {relativeTo->convertToNodeSpace(origin), scaledBy(size, relativeTo)};

  // The node's own scale is already in the size; each ancestor's is multiplied in: 100 wide under
  // scales 0.5 and 0.5 gives 25.
  for (const Node* above = node->getParent(); above; above = above->getParent()) size = scaledBy(size, above);
  return {origin, size};
}

Point GameUtils::transformPointCoordinates(Point& point, const Node* from, const Node* to) {
  // World space is the common ground, so the two nodes need not be related.
  point = to->convertToNodeSpace(from->convertToWorldSpace(point));
  return point;
}

bool GameUtils::isNodeVisible(const Node* node) {
  // A node without a parent counts as invisible, which includes the root of a tree.
  if (!node || !node->getParent()) return false;
  for (const Node* link = node; link; link = link->getParent()) {
    if (!link->isVisible()) return false;
  }
  return node->isRunning();
}

bool GameUtils::isNodeTouched(const Node* node, Point point, Rect area) {
  if (!isNodeVisible(node)) return false;
  if (area == Rect()) area.size = node->getContentSize();
  return area.contains(point);
}

void GameUtils::putPointIntoRect(Point& point, Rect rect) {
  // Not std::clamp, which is undefined for a rectangle of negative size.
  point.x = std::min(std::max(point.x, rect.minX()), rect.maxX());
  // The upper edge is applied last, so it wins when the rectangle's edges are reversed.
  point.y = std::min(std::max(point.y, rect.minY()), rect.maxY());
}

void GameUtils::changeParent(Node* node, Node* newParent) {
  // The old parent may hold the last reference, so this one keeps the node alive between removal
  // and addChild.
  const platform::Ref<Node> kept{node};
  node->removeFromParent(/*withCleanup=*/false);
  newParent->addChild(node);
}

void GameUtils::drawRectForDrawNode(platform::DrawNode* drawNode, Size size, platform::ColorF fill, float borderWidth,
                                    platform::ColorF borderColor) {
  // Without clearing, repeated calls would pile the rectangles on top of each other.
  drawNode->clear();
  drawNode->drawPolygon(
      {{{0, 0}, {0, size.height}, {size.width, size.height}, {size.width, 0}}, fill, borderWidth, borderColor});
}

void GameUtils::changeSpriteTexture(platform::Sprite* sprite, const char* file, const char* fallback) {
  if (!file) {
    sprite->setTexture(nullptr);
    return;
  }
  platform::TextureCache* cache = platform::TextureCache::getInstance();
  platform::Texture* texture = cache->load(file);
  // The fallback is loaded only after the first file has failed.
  if (!texture && fallback) texture = cache->load(fallback);
  if (texture) {
    sprite->setTexture(texture);
  } else {
    // The file name goes in as text ("%s"); a character conversion would print one stray byte of its address.
    platform::logError("changeSpriteTexture cant load texture:%s", file);
  }
}
