#pragma once

// Stands around every call into FreeType, libpng, zlib, liblzma and BearSSL.
//
// Their packaged archives keep data below the stack pointer, where the firmware's timer interrupt
// would overwrite it, and read a stack canary through FS. So for its scope this masks interrupts
// and points FS at a block of ours. Keep the scope short: a row, a glyph, a chunk. Callbacks from a
// library must not use boot services, which unmask interrupts; malloc and free are safe for the
// library's data. But a large block, or a new slab of small ones, comes from the firmware's pool,
// whose lock lifts the priority on release: notify functions of a higher priority than the
// caller's may then run, in the middle of the library's call. So no notify function may call into
// these libraries. In a host process it does nothing.
class [[nodiscard]] LibraryCall {
 public:
  LibraryCall();
  LibraryCall(const LibraryCall&) = delete;
  ~LibraryCall();

 private:
  bool interrupts_were_enabled_ = false;
};
