#include "tests/host/fake/fiber.h"

#include <sys/mman.h>

// The sanitizers' interface; null in a build without them.
extern "C" {
[[gnu::weak]] void __sanitizer_start_switch_fiber(void** save, const void* bottom, size_t size);
[[gnu::weak]] void __sanitizer_finish_switch_fiber(void* save, const void** bottom, size_t* size);
[[gnu::weak]] void __asan_unpoison_memory_region(const volatile void* address, size_t size);
[[gnu::weak]] void __lsan_register_root_region(const void* begin, size_t size);
}

namespace fake {
namespace {

constexpr size_t kStackSize = 4 * 1024 * 1024;

Fiber* entering = nullptr;

// Unlike swapcontext, which the sanitizer intercepts to clear the whole stack's shadow.
void Switch(ucontext_t& from, const ucontext_t& to) {
  volatile bool returned = false;
  getcontext(&from);
  if (returned) return;
  returned = true;
  setcontext(&to);
}

void StartSwitch(const void* stack, size_t size) {
  if (__sanitizer_start_switch_fiber) __sanitizer_start_switch_fiber(nullptr, stack, size);
}

void FinishSwitch(const void** left_stack, size_t* left_size) {
  if (__sanitizer_finish_switch_fiber)
    __sanitizer_finish_switch_fiber(nullptr, left_stack, left_size);
}

}  // namespace

Fiber::Fiber(std::function<void()> body)
    : body_(std::move(body)),
      stack_(
          mmap(nullptr, kStackSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0)) {
  getcontext(&inside_);
  inside_.uc_stack = {.ss_sp = stack_, .ss_size = kStackSize};
  makecontext(&inside_, Enter, 0);
}

Fiber::~Fiber() {
  if (__asan_unpoison_memory_region) __asan_unpoison_memory_region(stack_, kStackSize);
  // What the abandoned frames own stays theirs, as after a reset: their stack is kept for the leak
  // check to search, so that only what nothing points to counts as leaked.
  if (!returned_ && __lsan_register_root_region) {
    __lsan_register_root_region(stack_, kStackSize);
    return;
  }
  munmap(stack_, kStackSize);
}

void Fiber::Resume() {
  entering = this;
  current_ = true;
  StartSwitch(stack_, kStackSize);
  Switch(outside_, inside_);
  FinishSwitch(nullptr, nullptr);
  current_ = false;
}

void Fiber::Yield() {
  StartSwitch(outside_stack_, outside_stack_size_);
  Switch(inside_, outside_);
  FinishSwitch(&outside_stack_, &outside_stack_size_);
}

void Fiber::End() {
  ended_ = true;
  for (;;) Yield();
}

void Fiber::Enter() {
  Fiber& self = *entering;
  FinishSwitch(&self.outside_stack_, &self.outside_stack_size_);
  self.body_();
  self.returned_ = true;
  self.End();
}

}  // namespace fake
