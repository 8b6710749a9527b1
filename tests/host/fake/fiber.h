#pragma once

#include <ucontext.h>

#include <functional>

namespace fake {

// A function on a stack of its own, which takes turns with the test. Destroying a fiber whose
// function has not returned, or that ended from inside, abandons its frames as a reset does: what
// they own is not a leak, but what nothing points to is.
class Fiber {
 public:
  explicit Fiber(std::function<void()> body);
  Fiber(const Fiber&) = delete;
  ~Fiber();

  bool HasEnded() const { return ended_; }
  bool IsCurrent() const { return current_; }

  // From outside: runs it until it yields or ends.
  void Resume();

  // From inside. Nothing may resume a fiber after End.
  void Yield();
  [[noreturn]] void End();

 private:
  static void Enter();

  std::function<void()> body_;
  void* stack_;
  ucontext_t inside_{};
  ucontext_t outside_{};
  const void* outside_stack_ = nullptr;
  size_t outside_stack_size_ = 0;
  bool current_ = false;
  bool ended_ = false;
  bool returned_ = false;
};

}  // namespace fake
