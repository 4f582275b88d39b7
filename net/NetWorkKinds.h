#pragma once

#include "net/GameNetWork.h"
#include "platform/Singleton.h"

// A request class with one instance for the whole run.
template <class T>
class SingletonNetWork : public GameNetWork {
 public:
  static T* getInstance() { return platform::Singleton<T>::get(); }
};

// A request class created and kept by the screen that uses it.
template <class T>
class OwnedNetWork : public GameNetWork {
 public:
  static T* create() { return platform::make<T>(); }
};
