/*
 * Turns sprite sheets into frame animations and runs them on widget players, widget images or bare
 * sprites. loadAnimation registers the sheet's frames, then takes the animation from the cache or
 * builds it; getAnimation wraps a copy in an action for the play functions. Runs on players and
 * widget images carry kAnimationActionTag, which is how the next one finds and stops them.
 */
#include "kit/OvAssetsManager.h"

#include <cmath>

#include "app/base/GameUtils.h"
#include "app/base/StaticData.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/PropertyList.h"
#include "platform/SpriteFrameCache.h"
#include "platform/Text.h"

using platform::Action;

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// The scale that undoes the sheet's own: a "scale" of 2 gives 0.5. A missing, zero or negative
// value gives 1, which also avoids dividing by zero.
float sheetScale(const std::string& sheet) {
  const auto* metadata = platform::readPropertyList(sheet)->get<platform::Dictionary>("metadata");
  if (!metadata || !metadata->get("scale")) return 1;
  const float scale = platform::parseFloat(metadata->getString("scale"));
  return scale > 0 ? 1 / scale : 1;
}

platform::Animation* buildAnimation(const std::string& sheet, const std::string& name, int fps, std::string format) {
  const int frameCount = GameUtils::getFrameCountWithFile(sheet);
  if (format.empty()) format = StaticConfig::getInstance()->stringFromKey("animationFormat");
  if (fps == 0) fps = StaticConfig::getInstance()->intFromKey("commonAnimateFPS");
  // The delay is in seconds per frame, so 20 fps gives 0.05; an fps still not positive after the
  // configured default gives 0.
  platform::Animation* animation = platform::Animation::create({}, fps > 0 ? 1.f / static_cast<float>(fps) : 0);
  platform::SpriteFrameCache* frames = platform::SpriteFrameCache::getInstance();
  for (int i = 0; i < frameCount; ++i) {
    // Frame names are made from the sheet's name and an index counted from 0. A missing frame is
    // logged and left out, so the animation is shorter but still plays.
    const std::string frameName = platform::format(format, name, i);
    if (platform::SpriteFrame* frame = frames->getSpriteFrameByName(frameName)) {
      animation->addSpriteFrame(frame);
    } else {
      platform::logError("OvAssetsManager: %s has no frame %s", sheet, frameName);
    }
  }
  return animation;
}

}  // namespace

AnimatePlayerForWidget* AnimatePlayerForWidget::create() {
  auto* player = platform::make<AnimatePlayerForWidget>();
  player->setTag(PLAYER_TAG);
  return player;
}

void AnimatePlayerForWidget::playAnimateForWidget(Action* animate, bool forever, float scale) {
  setScale(scale);
  // Stops the former run before the new one starts; otherwise the removal at the end of an earlier
  // one-shot could take the player away in the middle of this animation.
  stopActionByTag(kAnimationActionTag);
  Action* run = forever
                    ? platform::action::repeatForever(animate)
                    : platform::action::sequence(
                          {animate, platform::action::instant([](platform::Node& node) { node.removeFromParent(); })});
  run->setTag(kAnimationActionTag);
  runAction(run);
}

Action* OvAssetsManager::getAnimation(const std::string& name, int fps, const std::string& folder,
                                      const std::string& format, float* outScale) {
  return platform::action::animate(loadAnimation(name, fps, folder, format, outScale)->clone());
}

platform::Animation* OvAssetsManager::loadAnimation(const std::string& name, int fps, const std::string& folder,
                                                    const std::string& format, float* outScale) {
  const std::string sheet =
      (folder.empty() ? StaticConfig::getInstance()->stringFromKey("defaultAnimateFolder") : folder) + "/" + name +
      ".plist";
  // The frames must be in the frame cache before buildAnimation looks them up by name.
  platform::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  // Read from the sheet on each call that asks for it, because the cached animation does not carry
  // the scale.
  if (outScale) *outScale = sheetScale(sheet);

  platform::AnimationCache* cache = platform::AnimationCache::getInstance();
  // The key is the sheet path alone, so fps and format count only for the call that builds the
  // animation; later calls for the same sheet get the timing it was built with.
  platform::Animation* animation = cache->getAnimation(sheet);
  if (!animation) {
    animation = buildAnimation(sheet, name, fps, format);
    // A sheet that is missing now may come with a patch, so an empty animation is not kept.
    if (animation->getFrames().empty()) {
      platform::logError("OvAssetsManager: no frames in %s", sheet);
    } else {
      cache->addAnimation(animation, sheet);
    }
  }
  return animation;
}

AnimatePlayerForWidget* OvAssetsManager::addAnimateTo(platform::ui::Widget* widget, const std::string& name,
                                                      bool forever, int fps, const std::string& folder,
                                                      const std::string& format) {
  float scale = 1;
  Action* animate = getAnimation(name, fps, folder, format, &scale);
  platform::Node* renderer = widget->getVirtualRenderer();
  // Looks among the renderer's children first and then among the widget's own. A player that
  // finished a one-shot has removed itself, so the next call makes a new one.
  auto* player = dynamic_cast<AnimatePlayerForWidget*>(renderer->getChildByTag(AnimatePlayerForWidget::PLAYER_TAG));
  if (!player)
    player = dynamic_cast<AnimatePlayerForWidget*>(widget->getChildByTag(AnimatePlayerForWidget::PLAYER_TAG));
  if (!player) {
    player = AnimatePlayerForWidget::create();
    renderer->addChild(player);
  }
  player->playAnimateForWidget(animate, forever, scale);
  return player;
}

void OvAssetsManager::runAnimateInWidget(const std::string& name, platform::ui::Widget* widget, bool forever) {
  float scale = 1;
  Action* animate = getAnimation(name, 0, "", "", &scale);
  platform::Node* renderer = widget->getVirtualRenderer();
  renderer->stopActionByTag(kAnimationActionTag);
  Action* run = forever ? platform::action::repeatForever(animate) : animate;
  // The tag goes on the action that is really run, the repeat or the bare animation, so that the
  // next call can stop either.
  run->setTag(kAnimationActionTag);
  renderer->runAction(run);
  renderer->setScale(scale);
}

void OvAssetsManager::initBullet(platform::Sprite* sprite, const std::string& name, platform::Point from,
                                 platform::Point to) {
  // The sprite may still be looping an earlier animation, and two loops would compete for its
  // frame.
  sprite->stopAllActions();
  const DynamicConfig* config = DynamicConfig::getInstance();
  Action* animate =
      getAnimation(name, config->intFromKey("battleSkillAnimateFPS"), config->stringFromKey("skillResourceFolder"));
  sprite->runAction(platform::action::repeatForever(animate));
  sprite->setPosition(from);
  const platform::Point direction = to - from;
  // A direction of (0, 10) has an angle of 90 degrees and gives a rotation of -90; (10, 0) gives
  // 0, so the picture has to be drawn facing right.
  sprite->setRotation(-std::atan2(direction.y, direction.x) * kDegreesPerRadian);
}
