#pragma once

#include <cstdint>

namespace bench {

// Follows the bytes that the whole program has taken from the C allocator since the meter was made.
// On the host that is where `new`, the libraries and the fake machine's pool get theirs.
class HeapMeter {
 public:
  HeapMeter();

  int64_t BytesInUse() const;
  int64_t PeakBytes() const;

 private:
  int64_t baseline_;
};

}  // namespace bench
