/*
 * Shows looping status pictures and one-shot skill animations on sprites, each registered with
 * GameModel as a battle element before it joins the tree. BuffView keeps its loops in a map by
 * animation name, while SkillView reuses one sprite and one label for every play. A play ends in
 * onPlayOver, reached through the action sequence or directly when there is no animation.
 */
#include "battle/SkillViews.h"

#include "app/base/StaticData.h"
#include "battle/BattleUtil.h"
#include "data/GameModel.h"

using platform::action::call;
using platform::action::sequence;

void BuffView::addBuff(const std::string& name) {
  if (name.empty() || hasBuff(name)) return;
  addAnimate(platform::Sprite::create(), name, BattleUtil::frameAnimation(name, FramePlay::kForever));
}

void BuffView::addAnimate(platform::Sprite* sprite, const std::string& name, platform::Action* animation) {
  // The old sprite must leave the tree before the map entry is overwritten, as the view would have
  // no handle left to remove it by.
  if (auto old = sprites_.find(name); old != sprites_.end()) old->second->removeFromParent();
  GameModel::getInstance()->registerBattleElement(sprite);
  addChild(sprite);
  sprites_[name] = platform::Ref<platform::Sprite>(sprite);
  if (animation) sprite->runAction(animation);
}

void BuffView::removeBuff(const std::string& name, const std::string& removal) {
  if (auto found = sprites_.find(name); found != sprites_.end()) {
    found->second->stopAllActions();
    found->second->removeFromParent();
    sprites_.erase(found);
  }
  if (removal.empty()) return;
  // This sprite never enters the map, so clear() leaves it alone and it takes itself off the tree
  // after its last frame.
  platform::Sprite* once = platform::Sprite::create();
  GameModel::getInstance()->registerBattleElement(once);
  addChild(once);
  once->runAction(sequence({BattleUtil::frameAnimation(removal),
                            platform::action::instant([](platform::Node& node) { node.removeFromParent(); })}));
}

void BuffView::clear() {
  for (auto& [name, sprite] : sprites_) sprite->removeFromParent();
  sprites_.clear();
}

SkillView* SkillView::create() { return platform::make<SkillView>(); }

SkillView::SkillView()
    : sprite_(platform::Sprite::create()),
      caption_(platform::Label::create("", DynamicConfig::getInstance()->stringFromKey("CardSkillFontName"), 24)) {
  sprite_->setVisible(false);
  caption_->setVisible(false);
  GameModel::getInstance()->registerBattleElement(sprite_);
  addChild(sprite_);
  addChild(caption_, 1);
}

void SkillView::play(bool show, const std::string& animation, float angle, const platform::Callback<void()>& callback) {
  // Stopping the actions also drops the pending call to onPlayOver, so the callback of an
  // interrupted play never runs.
  sprite_->stopAllActions();
  callback_ = {};
  if (!show) return;
  callback_ = callback;
  caption_->setVisible(true);
  sprite_->setRotation(angle);
  if (animation.empty()) {
    // Without frames the callback runs before play() returns.
    onPlayOver();
    return;
  }
  float scale = 1;
  platform::Action* frames = BattleUtil::frameAnimation(animation, FramePlay::kOnce, 0, "", &scale);
  sprite_->setScale(scale);
  sprite_->setVisible(true);
  sprite_->runAction(sequence({frames, call(platform::Callback<void()>{this, &SkillView::onPlayOver})}));
}

void SkillView::onPlayOver() {
  sprite_->setVisible(false);
  caption_->setVisible(false);
  // The text goes with each play, so setName is needed again before the next one that wants a
  // caption.
  caption_->setText("");
  // The member is emptied before the call, so a callback that starts another play() keeps the
  // callback it sets there.
  const platform::Callback<void()> callback = std::exchange(callback_, {});
  callback();
}
