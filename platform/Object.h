#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

// Base of everything that is reference-counted. A new object has one reference. Main thread only.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  void retain() { ++referenceCount_; }
  void release();
  // Hands one reference to the pool, which drops it at the end of the frame.
  void autorelease();
  int getReferenceCount() const { return referenceCount_; }

  static std::size_t liveCount();

 private:
  template <class T>
  friend class Weak;

  const std::shared_ptr<bool>& aliveFlag();

  int referenceCount_ = 1;
  bool dying_ = false;
  std::shared_ptr<bool> alive_;  // Allocated by the first weak pointer; most objects never have one.
};

// Drops every reference handed to autorelease(), including those handed over while draining.
void drainAutoreleasePool();

// An owning pointer: retains its object for as long as it points at it. It reads as a T* wherever one is expected, but
// a raw pointer becomes a Ref only when asked (construction, assignment), so that an overload on Ref<T> and one on a
// raw pointer never compete and `condition ? ref : pointer` has one meaning.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(T* object) : object_(object) {
    if (object_) object_->retain();
  }
  Ref(const Ref& other) : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ~Ref() {
    if (object_) object_->release();
  }
  // The old object is released last, so its destructor already sees the new value.
  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  Ref& operator=(T* object) { return *this = Ref(object); }
  Ref& operator=(std::nullptr_t) { return *this = Ref(); }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  operator T*() const { return object_; }

 private:
  T* object_ = nullptr;
};

// A non-owning pointer that turns null as soon as its object has lost its last reference.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : object_(object), alive_(object ? object->Object::aliveFlag() : nullptr) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  // A dead object never equals a new one that happens to reuse its address.
  bool operator==(const Weak& other) const { return alive_ == other.alive_; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

// A new autoreleased object.
template <std::derived_from<Object> T, class... Args>
T* make(Args&&... args) {
  T* object = new T(std::forward<Args>(args)...);
  object->autorelease();
  return object;
}

// Two-phase creation of an object just allocated, through an initialiser of the caller's choice (for classes that set
// fields first, keep their constructor to themselves or whose init(...) would hide the one they inherit): the object,
// autoreleased, or null when the initialiser answers false, and then the object is gone.
template <std::derived_from<Object> T, std::predicate<T&> Initialiser>
T* initializeNew(T* object, Initialiser&& initialise) {
  if (!std::invoke(std::forward<Initialiser>(initialise), *object)) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

// Two-phase creation: a new autoreleased object, or null when its init() refuses.
template <std::derived_from<Object> T, class... Args>
T* makeInitialized(Args&&... args) {
  return initializeNew(new T(), [&](T& object) { return object.init(std::forward<Args>(args)...); });
}

}  // namespace platform
