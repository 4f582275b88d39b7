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
        method_(static_cast<Method>(static_cast<Result (Target::*)(Args...)>(method))),
        invoke_(&invoke<Target, Owner>) {}

  Object* getTarget() const { return target_.get(); }
  explicit operator bool() const { return method_ && getTarget(); }
  bool operator==(const Callback& other) const { return target_ == other.target_ && method_ == other.method_; }

  Result operator()(Args... args) const {
    if (!*this) return Result();
    const Ref<Object> target{getTarget()};  // A handler may drop the last reference to its own object.
    return invoke_(target, method_, std::forward<Args>(args)...);
  }

 private:
  using Method = Result (Object::*)(Args...);

  // Restores the original types first: the method may belong to a mix-in that is not an Object.
  template <class Target, class Owner>
  static Result invoke(Object* target, Method method, Args... args) {
    Owner* owner = static_cast<Target*>(target);
    const auto original = static_cast<Result (Owner::*)(Args...)>(static_cast<Result (Target::*)(Args...)>(method));
    return (owner->*original)(std::forward<Args>(args)...);
  }

  Weak<Object> target_;
  Method method_ = nullptr;
  Result (*invoke_)(Object*, Method, Args...) = nullptr;
};

}  // namespace platform
