#pragma once

#include <memory>

#include "platform/bytes.h"
#include "platform/result.h"

// Memory whose size comes from outside: allocated fallibly, zero-filled, 16-byte aligned.
// It needs no firmware, so pure code may use it. Converts to Bytes and MutableBytes.
class Buffer {
 public:
  static Result<Buffer> Allocate(size_t size);
  static Result<Buffer> CopyOf(Bytes bytes);

  Buffer() = default;
  Buffer(Buffer&& other) noexcept { *this = std::move(other); }
  Buffer& operator=(Buffer&& other) noexcept;

  uint8_t* data() { return block_.get(); }
  const uint8_t* data() const { return block_.get(); }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  uint8_t* begin() { return data(); }
  uint8_t* end() { return data() + size_; }
  const uint8_t* begin() const { return data(); }
  const uint8_t* end() const { return data() + size_; }
  uint8_t& operator[](size_t index) { return bytes()[index]; }
  uint8_t operator[](size_t index) const { return bytes()[index]; }
  MutableBytes bytes() { return {data(), size_}; }
  Bytes bytes() const { return {data(), size_}; }

  // Keeps the contents and zero-fills what is new. Shrinking cannot fail; a failure changes
  // nothing.
  Status Resize(size_t size);

 private:
  struct Free {
    void operator()(uint8_t* block) const;
  };

  std::unique_ptr<uint8_t, Free> block_;
  size_t size_ = 0;
};
