#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "platform/status.h"

// A value, or the status that says why there is none.
// Named in the error that an optimised build reports for a Result made from a constant success.
[[gnu::error("a Result is made from success: return its value, or a failure")]] void
ResultMadeFromSuccess();

template <typename T>
class [[nodiscard]] Result {
 public:
  // A failure that is known when compiling must be an error; one known only when running that is
  // not becomes a device error, so that a Result without a value never reads as success.
  [[gnu::always_inline]] Result(Status failure)
      : status_(IsError(failure) ? failure : Status::DeviceError) {
    if (__builtin_constant_p(failure) && !IsError(failure)) ResultMadeFromSuccess();
  }

  // Constrained so that it never takes a Result's own copy or move.
  // NOLINTBEGIN(bugprone-forwarding-reference-overload)
  template <typename U = T>
  requires(std::is_convertible_v<U&&, T> && !std::is_same_v<std::remove_cvref_t<U>, Status> &&
           !std::is_same_v<std::remove_cvref_t<U>, Result>) Result(U&& value)
      : value_(std::forward<U>(value)) {}
  // NOLINTEND(bugprone-forwarding-reference-overload)

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  Status status() const { return status_; }

  // These require ok().
  T& operator*() & { return *value_; }
  const T& operator*() const& { return *value_; }
  T operator*() && { return std::move(*value_); }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

  T value_or(T fallback) const& { return ok() ? *value_ : std::move(fallback); }
  T value_or(T fallback) && { return ok() ? std::move(*value_) : std::move(fallback); }

 private:
  std::optional<T> value_;
  Status status_ = Status::Success;
};

constexpr Status StatusOf(Status status) { return status; }

template <typename T>
Status StatusOf(const Result<T>& result) {
  return result.status();
}

// Returns from the calling function when the Status or Result is a failure.
#define RETURN_IF_ERROR(expression)                                        \
  do {                                                                     \
    if (const Status failure_ = StatusOf(expression); IsError(failure_)) { \
      return failure_;                                                     \
    }                                                                      \
  } while (false)

// ASSIGN_OR_RETURN(const LoadOption option, LoadOption::Parse(bytes));
#define ASSIGN_OR_RETURN(target, expression) \
  ASSIGN_OR_RETURN_VIA(RESULT_JOIN(result_, __LINE__), target, expression)

#define RESULT_JOIN(a, b) RESULT_JOIN_EXPANDED(a, b)
#define RESULT_JOIN_EXPANDED(a, b) a##b
// `target` may be a declaration, so it stands bare.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define ASSIGN_OR_RETURN_VIA(result, target, expression) \
  auto result = (expression);                            \
  if (!result) return result.status();                   \
  target = std::move(*result)
// NOLINTEND(bugprone-macro-parentheses)
