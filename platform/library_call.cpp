#include "platform/library_call.h"

#include "platform/runtime/processor.h"

namespace {

// The canary is read at offset 0x28. Its value does not matter as long as it holds still.
constinit uint64_t thread_block[16] = {};

void PointFsAtThreadBlock() {
  constexpr uint32_t kFsBaseMsr = 0xC0000100;
  const auto address = reinterpret_cast<uint64_t>(thread_block);
  asm volatile("wrmsr" : : "a"(address), "d"(address >> 32), "c"(kFsBaseMsr));
}

}  // namespace

LibraryCall::LibraryCall() {
  if (!processor::IsPrivileged()) return;
  saved_flags_ = processor::MaskInterrupts();
  // Every time: the firmware's interrupt handler reloads FS, which clears its base.
  PointFsAtThreadBlock();
}

LibraryCall::~LibraryCall() {
  if (processor::IsPrivileged()) processor::RestoreInterrupts(saved_flags_);
}
