#include "platform/library_call.h"

#include "platform/runtime/processor.h"

LibraryCall::LibraryCall() {
  if (!processor::IsPrivileged()) return;
  interrupts_were_enabled_ = processor::MaskInterrupts();
  processor::PointFsAtThreadBlock();
}

LibraryCall::~LibraryCall() { processor::RestoreInterrupts(interrupts_were_enabled_); }
