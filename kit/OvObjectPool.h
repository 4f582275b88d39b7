#pragma once

#include <string>

#include "platform/Containers.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

// Reusable objects, handed out last in, first out, so that often-made sprites are not built and destroyed each time.
class OvObjectPool : public platform::Object {
 public:
  static OvObjectPool* create() { return platform::make<OvObjectPool>(); }
  OvObjectPool();

  // The object recycled last, alive until the end of the frame unless the caller keeps it; null when the pool is empty.
  platform::Object* getObject();
  void recycleObject(platform::Object* object);
  void clearObjectPools();
  int count() const { return pool_->count(); }

  // A pooled sprite, or a new empty one; a pooled object of another kind is dropped.
  platform::Sprite* getSprite();
  // A sprite running the animation forever (see OvAssetsManager::getAnimation for the defaults).
  platform::Sprite* getAnimatedSprite(const std::string& name, int fps = 0, const std::string& folder = "",
                                      const std::string& format = "");
  // Stops it and pools it.
  void recycleAnimatedSprite(platform::Sprite* sprite);

 private:
  platform::Ref<platform::Array> pool_;
};
