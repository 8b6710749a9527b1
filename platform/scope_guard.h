#pragma once

#include <utility>

// Runs an action on every way out of a scope: ScopeGuard close([&] { file->Close(file); });
template <typename Action>
class [[nodiscard]] ScopeGuard {
 public:
  explicit ScopeGuard(Action action) : action_(std::move(action)) {}
  ScopeGuard(const ScopeGuard&) = delete;
  ~ScopeGuard() {
    if (armed_) action_();
  }

  void Dismiss() { armed_ = false; }

 private:
  Action action_;
  bool armed_ = true;
};

// Gives a variable a value for the length of a scope.
template <typename T>
class [[nodiscard]] ScopedValue {
 public:
  template <typename U>
  ScopedValue(T& variable, U&& value)
      : variable_(variable), saved_(std::exchange(variable, std::forward<U>(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(saved_); }

 private:
  T& variable_;
  T saved_;
};
