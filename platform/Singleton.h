#pragma once

#include <concepts>
#include <utility>

#include "platform/Object.h"

namespace platform {

// Registers a function for the next destroySingletons().
void addSingletonDestroyer(void (*destroy)());

// Drains the autorelease pool and destroys every singleton, newest first. Each comes back fresh on its next use.
void destroySingletons();

// The one instance of T, created on first use. T befriends Singleton<T> to keep its constructor private.
template <class T>
class Singleton {
 public:
  static T* get() {
    if (!instance_) {
      instance_ = new T();
      addSingletonDestroyer(&destroy);
    }
    return instance_;
  }

  static void destroy() {
    T* instance = std::exchange(instance_, nullptr);
    if constexpr (std::derived_from<T, Object>) {
      if (instance) instance->release();
    } else {
      delete instance;
    }
  }

 private:
  static inline T* instance_ = nullptr;
};

}  // namespace platform
