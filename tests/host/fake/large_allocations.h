#pragma once

#include <cstddef>
#include <optional>

namespace fake {

// Watches the large blocks that the program takes from the C allocator's calloc: the fallible
// buffers of files, pictures, downloads and screens. Counts them while it lives, and refuses the
// one numbered `refused` (from 0), as an exhausted pool would. One at a time.
class LargeAllocations {
 public:
  static constexpr size_t kLarge = 4096;

  explicit LargeAllocations(std::optional<size_t> refused = {});
  LargeAllocations(const LargeAllocations&) = delete;
  ~LargeAllocations();

  size_t count() const { return count_; }
  bool HasRefused() const { return refused_ && count_ > *refused_; }

  // For the allocator: whether to refuse a block of this size.
  static bool Refuses(size_t size);

 private:
  std::optional<size_t> refused_;
  size_t count_ = 0;
};

}  // namespace fake
