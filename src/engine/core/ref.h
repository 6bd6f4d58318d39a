#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace sb {

/// Base of everything that is shared through `Ref` and watched through `Weak`. The count lives in the object, so a
/// plain pointer can be turned back into either handle. Main thread only.
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  /// Whether more than one `Ref` points to it.
  bool isShared() const { return references_ > 1; }

 protected:
  Object() = default;

 private:
  template <class T>
  friend class Ref;
  template <class T>
  friend class Weak;

  void retain() { ++references_; }
  void release();
  const std::shared_ptr<bool>& lifeSign();

  int references_ = 0;
  std::shared_ptr<bool> alive_;
};

/// An owning handle: the object lives as long as one of these points to it.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  explicit Ref(T* object) : object_(object), counted_(object) {
    if (counted_) counted_->retain();
  }
  Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) {
    if (counted_) counted_->retain();
  }
  Ref(Ref&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), counted_(std::exchange(other.counted_, nullptr)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
  ~Ref() {
    if (counted_) counted_->release();
  }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  operator T*() const& { return object_; }
  /// A pointer taken from a temporary handle would dangle at once.
  operator T*() const&& = delete;

 private:
  T* object_ = nullptr;
  // Kept apart so that a handle can be copied and destroyed where T is only declared.
  Object* counted_ = nullptr;
};

/// A pointer that does not own its object and reads null once the object is gone.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : object_(object), alive_(object ? static_cast<Object*>(object)->lifeSign() : nullptr) {}
  template <class U>
  requires std::convertible_to<U*, T*> Weak(const Ref<U>& owner) : Weak(owner.get()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Weak(const Weak<U>& other) : Weak(other.get()) {}

  T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  operator T*() const { return get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<bool> alive_;
};

template <class T>
Weak(const Ref<T>&) -> Weak<T>;

template <class T, class... Args>
Ref<T> make(Args&&... args) {
  return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Keeps an object alive until the frame ends, so that code further up the stack can still use it.
void keepUntilFrameEnd(Ref<Object> object);

/// Lets go of everything that was kept; the director calls this between frames.
void releaseKeptObjects();

}  // namespace sb
