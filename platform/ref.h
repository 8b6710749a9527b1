#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

class WeakLink;

// Base of objects that Ref<T> shares and Weak<T> watches. Make them with MakeRef.
class RefCounted {
 public:
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  void AddRef() const { ++references_; }
  void Release() const;

 protected:
  RefCounted() = default;
  virtual ~RefCounted() { ClearWeakLinks(); }

 private:
  friend class WeakLink;
  template <typename T>
  friend class Ref;

  void ClearWeakLinks() const;

  // Starts with the maker's reference, so that a constructor may hand out references to itself.
  mutable int references_ = 1;
  mutable WeakLink* weak_links_ = nullptr;
};

// A share in an object. `Ref keep_alive(this);` protects a method whose callee may drop the rest.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object), counted_(object) { Retain(); }
  Ref(const Ref& other) : object_(other.object_), counted_(other.counted_) { Retain(); }
  Ref(Ref&& other) noexcept { swap(other); }
  template <typename U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
  ~Ref() {
    if (counted_) counted_->Release();
  }

  Ref& operator=(Ref other) noexcept {
    swap(other);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_; }
  bool operator==(const Ref& other) const { return object_ == other.object_; }
  bool operator==(const T* other) const { return object_ == other; }
  bool operator==(T* other) const requires(!std::is_const_v<T>) { return object_ == other; }
  bool operator==(std::nullptr_t) const { return !object_; }

 private:
  void Retain() {
    if (counted_) counted_->AddRef();
  }
  void swap(Ref& other) {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
  }

  T* object_ = nullptr;
  const RefCounted* counted_ = nullptr;  // Lets a header hold a Ref to a forward-declared class.
};

template <typename T, typename... Arguments>
Ref<T> MakeRef(Arguments&&... arguments) {
  Ref<T> object(new T(std::forward<Arguments>(arguments)...));
  object->RefCounted::Release();
  return object;
}

// The untyped part of Weak<T>: a node in its target's list of watchers.
class WeakLink {
 public:
  WeakLink() = default;
  WeakLink(const WeakLink& other) { Watch(other.target_); }
  // Watch() leaves a link alone that already watches its target.
  WeakLink& operator=(const WeakLink& other) {  // NOLINT(bugprone-unhandled-self-assignment)
    Watch(other.target_);
    return *this;
  }
  ~WeakLink() { Watch(nullptr); }

  void Watch(const RefCounted* target);
  bool IsAlive() const { return target_; }

 private:
  const RefCounted* target_ = nullptr;
  WeakLink* previous_ = nullptr;
  WeakLink* next_ = nullptr;
};

// A pointer that becomes null when its object starts to die. It allocates nothing.
template <typename T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* object) : object_(object) { link_.Watch(object); }
  template <typename U>
  requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(object.get()) {}

  T* get() const { return link_.IsAlive() ? object_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }

 private:
  T* object_ = nullptr;
  WeakLink link_;
};
