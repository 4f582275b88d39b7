/*
 * Keeps recycled objects in an array used as a stack and hands them back, building a new sprite
 * only when the pool yields none. A sprite comes back in the state it was left in, apart from the
 * actions that recycleAnimatedSprite stops.
 */
#include "kit/OvObjectPool.h"

#include "kit/OvAssetsManager.h"
#include "platform/Action.h"

OvObjectPool::OvObjectPool() : pool_(platform::Array::create()) {}

platform::Object* OvObjectPool::getObject() {
  if (pool_->empty()) return nullptr;
  platform::Object* object = pool_->at(pool_->count() - 1);
  // The array may hold the last reference, so the object is retained and autoreleased before
  // removeAt; removing it first could destroy it.
  object->retain();
  object->autorelease();
  pool_->removeAt(pool_->count() - 1);
  return object;
}

void OvObjectPool::recycleObject(platform::Object* object) { pool_->add(object); }

void OvObjectPool::clearObjectPools() { pool_->clear(); }

platform::Sprite* OvObjectPool::getSprite() {
  if (auto* sprite = dynamic_cast<platform::Sprite*>(getObject())) return sprite;
  return platform::Sprite::create();
}

platform::Sprite* OvObjectPool::getAnimatedSprite(const std::string& name, int fps, const std::string& folder,
                                                  const std::string& format) {
  platform::Sprite* sprite = getSprite();
  if (platform::Action* animation = OvAssetsManager::getAnimation(name, fps, folder, format)) {
    sprite->runAction(platform::action::repeatForever(animation));
  }
  return sprite;
}

void OvObjectPool::recycleAnimatedSprite(platform::Sprite* sprite) {
  sprite->stopAllActions();
  recycleObject(sprite);
}
