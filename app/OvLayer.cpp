/*
 * Gives a screen its common base: a root widget of 640 x 960, an update on every frame, a hook for
 * the first entry and the emptying of shared caches on exit. Touches pass the tutorial first,
 * which may use them to move to its next step, and then go to the touch group.
 */
#include "app/OvLayer.h"

#include "app/ScreenHooks.h"
#include "platform/Animation.h"
#include "platform/SpriteFrameCache.h"
#include "platform/Texture.h"
#include "platform/ui/LayoutReader.h"

using platform::ui::Widget;

bool OvLayer::init(platform::Object* /*data*/) {
  if (!TouchGroup::init()) return false;
  setTouchEnabled(true);
  scheduleUpdate();
  platform::ui::Layout* root = getRootWidget();
  root->setName(kRootWidgetName);
  root->ignoreContentAdaptWithSize(false);
  root->setSize({640, 960});
  root->setAnchorPoint({0, 0});
  root->setPosition({0, 0});
  return true;
}

void OvLayer::onEnter() {
  TouchGroup::onEnter();
  if (firstEntryPending_) onFirstEnter();
}

void OvLayer::onEnterFinished() {
  TouchGroup::onEnterFinished();
  firstEntryPending_ = false;
}

void OvLayer::onExit() {
  TouchGroup::onExit();
  // What the screen that leaves loaded is dropped unless another one still uses it.
  platform::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
  // Comes after the sprite frames, because a frame still in the cache holds its texture and would
  // make it count as used.
  platform::TextureCache::getInstance()->removeUnusedTextures();
  platform::AnimationCache::getInstance()->removeAllAnimations();
  platform::ui::LayoutReader::getInstance()->removeCachedFiles();
}

bool OvLayer::onTouchBegan(const platform::Touch& touch) {
  TutorialHooks* tutorial = TutorialHooks::get();
  if (tutorial && tutorial->isSetup() && tutorial->currentStepFinishesImmediately() && !tutorial->isPaused()) {
    tutorial->nextStep(-1);
    // The touch only advances the tutorial: refusing it keeps it from the widgets, so it presses
    // nothing.
    return false;
  }
  return TouchGroup::onTouchBegan(touch);
}

void OvLayer::onTouchEnded(const platform::Touch& touch) {
  TutorialHooks* tutorial = TutorialHooks::get();
  if (Widget* target = tutorial ? tutorial->getTargetWidget() : nullptr) {
    for (const platform::Ref<Widget>& widget : getTouchedWidgets()) {
      // Checked before the base class ends the touch, while the list and the focus still describe
      // it. A target that has lost its focus does not count.
      if (widget.get() == target && widget->isFocused()) {
        tutorial->nextStep(-1);
        break;
      }
    }
  }
  TouchGroup::onTouchEnded(touch);
}
