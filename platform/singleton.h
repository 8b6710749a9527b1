#pragma once

// All state that lives as long as the image hangs from here, in place of global variables.

namespace singleton_detail {

template <typename T>
inline T* instance = nullptr;

void AtTearDown(void (*destroy)());

}  // namespace singleton_detail

// The one T, made on first use. A constructor must not ask for its own singleton. Each T is asked
// for in one place, the accessor declared beside it, and reached through that.
template <typename T>
T& Singleton() {
  using singleton_detail::instance;
  if (!instance<T>) [[unlikely]] {
    instance<T> = new T();
    singleton_detail::AtTearDown([] {
      delete instance<T>;
      instance<T> = nullptr;
    });
  }
  return *instance<T>;
}

// For destructors that only want to deregister from a singleton that may be gone already.
template <typename T>
T* SingletonIfAlive() {
  return singleton_detail::instance<T>;
}

// Destroys them all, the youngest first; later uses start afresh.
void DestroySingletons();
