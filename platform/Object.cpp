#include "platform/Object.h"

#include <vector>

namespace platform {
namespace {

std::size_t liveObjects = 0;

std::vector<Object*>& pool() {
  static std::vector<Object*> objects;
  return objects;
}

}  // namespace

Object::Object() { ++liveObjects; }

Object::~Object() {
  if (alive_) *alive_ = false;
  --liveObjects;
}

void Object::release() {
  // A destructor may hand its own object to code that holds it for a moment; that must not delete it again.
  if (--referenceCount_ > 0 || dying_) return;
  dying_ = true;
  // Before the destructors run: whatever they trigger must not call back into a half-destroyed object.
  if (alive_) *alive_ = false;
  delete this;
}

void Object::autorelease() { pool().push_back(this); }

std::size_t Object::liveCount() { return liveObjects; }

const std::shared_ptr<bool>& Object::aliveFlag() {
  if (!alive_) alive_ = std::make_shared<bool>(!dying_);
  return alive_;
}

void drainAutoreleasePool() {
  while (!pool().empty()) {
    for (Object* object : std::exchange(pool(), {})) object->release();
  }
}

}  // namespace platform
