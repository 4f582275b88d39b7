#include "platform/Singleton.h"

#include <vector>

namespace platform {
namespace {

std::vector<void (*)()>& destroyers() {
  static std::vector<void (*)()> functions;
  return functions;
}

}  // namespace

void addSingletonDestroyer(void (*destroy)()) { destroyers().push_back(destroy); }

void destroySingletons() {
  drainAutoreleasePool();
  // A destructor may use, and so revive, a singleton that is already gone; it then gets another turn.
  while (!destroyers().empty()) {
    const auto destroy = destroyers().back();
    destroyers().pop_back();
    destroy();
    drainAutoreleasePool();
  }
}

}  // namespace platform
