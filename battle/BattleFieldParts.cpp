/*
 * Supplies the pieces shown on the battle board: the layer of elements, the cell markers, the
 * spell banner and the floating texts. Bullets and barrier effects run a sequence that ends with a
 * callback and then their own removal, so callers need not tidy up after them. Cell markers stay
 * until clearIndicator returns them to their pools, and the banner hides itself and is used again.
 * Stacking order and marker pictures are looked up in the dynamic configuration.
 */
#include "battle/BattleFieldParts.h"

#include <cmath>
#include <cstring>

#include "app/base/OvMusicManager.h"
#include "app/base/StaticData.h"
#include "battle/BarrierView.h"
#include "battle/BattleUtil.h"
#include "battle/CardView.h"
#include "data/GameModel.h"
#include "platform/Text.h"

namespace action = platform::action;

namespace {

DynamicConfig* config() { return DynamicConfig::getInstance(); }

constexpr float kDegreesPerRadian = 57.29578f;

// Used as the last step of an action sequence, since the node may be destroyed once its parent
// lets go of it.
void removeNode(platform::Node& node) { node.removeFromParent(); }

}  // namespace

int bfZOrder(const char* key) {
  struct Default {
    const char* key;
    int zOrder;
  };
  // Used when the configuration has no entry: barriers lie under cards, bullets fly above both,
  // and event notices come on top.
  static constexpr Default kDefaults[] = {{"bfBarrierZOrder", 1},
                                          {"bfCardZOrder", 2},
                                          {"bfBarrierEffectZOrder", 3},
                                          {"bfBulletZOrder", 4},
                                          {"bfEventNotiZOrder", 5}};
  // Tests the text and not the number, so that a configured 0 counts as a setting. A key that is
  // in neither place gives 0, below all the defaults.
  if (!config()->stringFromKey(key).empty()) return config()->intFromKey(key);
  for (const Default& entry : kDefaults) {
    if (std::strcmp(entry.key, key) == 0) return entry.zOrder;
  }
  return 0;
}

BattleFieldElementContainer* BattleFieldElementContainer::create() {
  auto* container = platform::make<BattleFieldElementContainer>();
  GameModel::getInstance()->registerBattleElement(container);
  return container;
}

void BattleFieldElementContainer::addCard(CardViewBase* view) { addChild(view, bfZOrder("bfCardZOrder")); }

void BattleFieldElementContainer::addBarrier(BarrierView* view) { addChild(view, bfZOrder("bfBarrierZOrder")); }

// Two actions run side by side on the bullet: the endless animation and the flight. Only the
// removal at the end of the flight stops the animation.
void BattleFieldElementContainer::addBullet(const std::string& name, platform::Point from, platform::Point to,
                                            const Arrival& arrival, platform::Object* data) {
  platform::Sprite* bullet = platform::Sprite::create();
  GameModel::getInstance()->registerBattleElement(bullet);
  addChild(bullet, bfZOrder("bfBulletZOrder"));
  bullet->setPosition(from);
  const platform::Point direction = to - from;
  // The angle is negated for setRotation: a flight from (0, 0) to (30, 30) has an angle of 45
  // degrees and gives -45, while one straight to the right gives 0.
  bullet->setRotation(-std::atan2(direction.y, direction.x) * kDegreesPerRadian);
  bullet->runAction(BattleUtil::frameAnimation(name, FramePlay::kForever));
  const float distance = std::sqrt(direction.x * direction.x + direction.y * direction.y);
  const int speed = config()->intFromKey("bulletSpeed");
  // A distance of 300 at speed 600 takes half a second. A speed of zero or less gives a duration
  // of 0 instead of a division by zero. The arrival callback runs before the bullet is removed.
  bullet->runAction(action::sequence({action::moveTo(speed > 0 ? distance / static_cast<float>(speed) : 0, to),
                                      action::call(arrival, data), action::instant(removeNode)}));
}

// The callback and the removal are steps after the animation, so the animation must end by itself
// for either to happen.
void BattleFieldElementContainer::addBarrierEventPlayer(platform::Sprite* sprite, const std::string& animation,
                                                        const std::string& sound,
                                                        const platform::Callback<void()>& done) {
  GameModel::getInstance()->registerBattleElement(sprite);
  addChild(sprite, bfZOrder("bfBarrierEffectZOrder"));
  BattleUtil::playSound(sound);
  sprite->runAction(
      action::sequence({BattleUtil::frameAnimation(animation), action::call(done), action::instant(removeNode)}));
}

BattleIndicator* BattleIndicator::create() { return platform::make<BattleIndicator>(); }

// Still pictures and animations have separate pools, each with its own list of sprites in use, so
// that a sprite goes back to the pool it came from.
BattleIndicator::BattleIndicator()
    : plainPool_(OvObjectPool::create()),
      animatedPool_(OvObjectPool::create()),
      plainInUse_(platform::Array::create()),
      animatedInUse_(platform::Array::create()) {}

// getCells later reads the tag and the position back, so both must be set for each marker.
void BattleIndicator::showIndicator(platform::Sprite* sprite, int column, int row, Kind kind, int zOrder) {
  sprite->setTag(kind);
  sprite->setPosition(BattleUtil::cr2xy(column, row, true, true));
  addChild(sprite, zOrder);
}

void BattleIndicator::drawMovableCell(int column, int row) {
  platform::Sprite* sprite = plainPool_->getSprite();
  // The picture is set every time, because movable and attackable cells share this pool and a
  // reused sprite may still show the other kind.
  BattleUtil::showPicture(sprite, config()->stringFromKey("moveableIndicator"));
  plainInUse_->add(sprite);
  showIndicator(sprite, column, row, kMovable, 0);
}

void BattleIndicator::drawAttackableCell(int column, int row) {
  platform::Sprite* sprite = plainPool_->getSprite();
  BattleUtil::showPicture(sprite, config()->stringFromKey("attackableIndicator"));
  plainInUse_->add(sprite);
  showIndicator(sprite, column, row, kAttackable, 0);
}

void BattleIndicator::showAnimated(const std::string& key, int column, int row, Kind kind) {
  platform::Sprite* sprite = animatedPool_->getSprite();
  GameModel::getInstance()->registerBattleElement(sprite);
  animatedInUse_->add(sprite);
  // Drawn at 1, above the still markers at 0, so a cell can show both at once.
  showIndicator(sprite, column, row, kind, 1);
  sprite->runAction(BattleUtil::frameAnimation(config()->stringFromKey(key), FramePlay::kForever,
                                               config()->intFromKey("battleAttackableIndicatorFPS"), ""));
}

void BattleIndicator::showAttackableIndicator(int column, int row) {
  showAnimated("attackableIndicatorFile", column, row, kAttackableAnimation);
}

void BattleIndicator::showMagicTargetIndicator(int column, int row) {
  showAnimated("battleMagicTargetFile", column, row, kMagicTarget);
}

void BattleIndicator::clearIndicator(bool clearPools) {
  for (platform::Array* inUse : {plainInUse_.get(), animatedInUse_.get()}) {
    OvObjectPool* pool = inUse == plainInUse_ ? plainPool_ : animatedPool_;
    for (const auto& object : *inUse) {
      auto* sprite = static_cast<platform::Sprite*>(object.get());
      // The endless animation is stopped and the sprite detached before it is pooled. Otherwise it
      // would come back out still running the old action and still having a parent when
      // showIndicator adds it again.
      sprite->stopAllActions();
      sprite->removeFromParent();
      pool->recycleObject(sprite);
    }
    inUse->clear();
  }
  // Emptying comes after the loop, so the sprites just handed back are dropped too.
  if (clearPools) {
    plainPool_->clearObjectPools();
    animatedPool_->clearObjectPools();
  }
}

// No cell is stored with a marker; it is worked out from the sprite's position, the reverse of
// showIndicator. A cell marked twice with the same kind is listed twice.
std::vector<int> BattleIndicator::getCells(Kind kind) const {
  std::vector<int> cells;
  for (const platform::Array* inUse : {plainInUse_.get(), animatedInUse_.get()}) {
    for (const auto& object : *inUse) {
      const auto* sprite = static_cast<const platform::Sprite*>(object.get());
      if (sprite->getTag() != kind) continue;
      const platform::Point cell = BattleUtil::xy2cr(sprite->getPosition(), true, false);
      cells.push_back(BattleUtil::cr2index(static_cast<int>(cell.x), static_cast<int>(cell.y)));
    }
  }
  return cells;
}

MagicTriggeredIndicator* MagicTriggeredIndicator::create() { return platform::make<MagicTriggeredIndicator>(); }

// The sprite and the label are created once and stay hidden children until show makes them
// visible.
MagicTriggeredIndicator::MagicTriggeredIndicator()
    : sprite_(platform::Sprite::create()),
      label_(platform::Label::create("", DynamicConfig::getInstance()->stringFromKey("MagicFontName"), 32)) {
  label_->setAnchorPoint({0.5f, 0.5f});
  GameModel::getInstance()->registerBattleElement(sprite_);
  GameModel::getInstance()->registerBattleElement(label_);
  addChild(sprite_);
  addChild(label_, 1);
  setVisible(false);
}

// Calling this while a banner is playing restarts it: the new callback and data replace the old
// ones, and the stopped sequence no longer reports its end.
void MagicTriggeredIndicator::show(const std::string& text, const platform::Callback<void(platform::Object*)>& callback,
                                   platform::Object* data) {
  callback_ = callback;
  data_ = data;
  setVisible(true);
  label_->setText(text);
  label_->setOpacity(0);
  label_->stopAllActions();
  // The text lasts 0.1 + 0.6 + 0.1 = 0.8 seconds, whatever the length of the animation. The end of
  // the banner depends on the sprite's sequence alone.
  label_->runAction(action::sequence({action::fadeIn(0.1f), action::delay(0.6f), action::fadeOut(0.1f)}));
  sprite_->stopAllActions();
  sprite_->runAction(action::sequence(
      {BattleUtil::frameAnimation(config()->stringFromKey("magicTriggeredIndicatorFile"), FramePlay::kOnce,
                                  config()->intFromKey("magicTriggeredIndicatorFPS"), ""),
       action::call(platform::Callback<void()>{this, &MagicTriggeredIndicator::onPlayOver})}));
}

void MagicTriggeredIndicator::onPlayOver() {
  // Both members are emptied before the call, so the callback runs once per show. The local Ref
  // keeps the data alive during the call and releases it on return.
  const auto callback = std::exchange(callback_, {});
  const platform::Ref<platform::Object> data = std::exchange(data_, nullptr);
  callback(data);
  setVisible(false);
}

// The system font replaces an empty name only for TTF text. The colour is likewise applied only
// there, so a bitmap font keeps its own colours.
platform::Label* BattleNotification::createTextNode(const std::string& text, bool ttf, const std::string& font,
                                                    platform::Color colour, float size) {
  const std::string name = ttf && font.empty() ? StaticConfig::getInstance()->stringFromKey("systemFontName") : font;
  platform::Label* label = platform::Label::create(text, name, size);
  if (ttf) label->setColor(colour);
  return label;
}

void BattleNotification::show(const std::string& text, platform::Point point, bool ttf, const std::string& font,
                              platform::Color colour, float size, int kind, const Callback& callback) {
  platform::Label* label = createTextNode(text, ttf, font, colour, size);
  label->setPosition(point);
  GameModel::getInstance()->registerBattleElement(label);
  // From here addText runs the movement over half a second, and the callback is passed on to it.
  addText(label, kind, callback, 0.5f);
}
