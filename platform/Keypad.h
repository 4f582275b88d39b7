#pragma once

#include <vector>

#include "platform/Object.h"
#include "platform/Singleton.h"

namespace platform {

// Receives the device's back and menu keys.
class KeypadDelegate {
 public:
  virtual ~KeypadDelegate() = default;
  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}
};

// Hands the back and menu keys to the registered delegates in the order they registered. A delegate is watched through
// its owning object and is skipped once that object has died; delegates may come and go during a dispatch.
class KeypadDispatcher {
 public:
  enum class Key { kBack, kMenu };

  static KeypadDispatcher* getInstance() { return Singleton<KeypadDispatcher>::get(); }

  // Registering the same delegate again changes nothing.
  void addDelegate(Object* owner, KeypadDelegate* delegate);
  void removeDelegate(const KeypadDelegate* delegate);

  // The device's side, and the tests' way in.
  void dispatchKeypad(Key key);

 private:
  friend class Singleton<KeypadDispatcher>;
  KeypadDispatcher() = default;

  struct Entry {
    Weak<Object> owner;
    KeypadDelegate* delegate = nullptr;
  };
  std::vector<Entry> entries_;
};

}  // namespace platform
