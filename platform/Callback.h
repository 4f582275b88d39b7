#pragma once

#include <type_traits>

#include "platform/Object.h"

namespace platform {

template <class Signature>
class Callback;

// A target object with one of its member functions, written `{this, &Panel::onClose}`. Two callbacks are equal when
// both parts are. The target is not retained; without a living target a call does nothing and answers Result().
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;

  template <class Target, class Owner>
  requires std::is_base_of_v<Owner, Target> && std::is_base_of_v<Object, Target> Callback(
      Target* target, Result (Owner::*method)(Args...))
      : target_(static_cast<Object*>(target)),
        method_(static_cast<Method>(static_cast<Result (Target::*)(Args...)>(method))) {}

  Object* getTarget() const { return target_.get(); }
  explicit operator bool() const { return method_ && getTarget(); }
  bool operator==(const Callback&) const = default;

  Result operator()(Args... args) const {
    if (!*this) return Result();
    const Ref<Object> target = getTarget();  // A handler may drop the last reference to its own object.
    return (target.get()->*method_)(std::forward<Args>(args)...);
  }

 private:
  using Method = Result (Object::*)(Args...);

  Weak<Object> target_;
  Method method_ = nullptr;
};

}  // namespace platform
