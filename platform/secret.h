#pragma once

#include "platform/text.h"

// Zeroes every block before freeing it, also those that a growing container leaves behind.
template <typename T>
struct WipingAllocator {
  using value_type = T;

  WipingAllocator() = default;
  template <typename U>
  WipingAllocator(const WipingAllocator<U>&) {}

  T* allocate(size_t count) { return std::allocator<T>().allocate(count); }
  void deallocate(T* block, size_t count) {
    WipeBytes(MutableBytesAt(block, count * sizeof(T)));
    std::allocator<T>().deallocate(block, count);
  }
  bool operator==(const WipingAllocator&) const = default;
};

using SecretBytes = std::vector<uint8_t, WipingAllocator<uint8_t>>;

// A password, or text that may be one. No character outlives its removal or the object.
class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(TextView text);
  SecretText(const SecretText&) = default;
  SecretText(SecretText&&) = default;

  // By value, so that the old block is freed, and with that wiped, rather than reused.
  SecretText& operator=(SecretText other) {
    characters_.swap(other.characters_);
    return *this;
  }

  TextView view() const { return {c_str(), size()}; }
  operator TextView() const { return view(); }
  const char16_t* c_str() const { return characters_.empty() ? u"" : characters_.data(); }
  size_t size() const { return characters_.empty() ? 0 : characters_.size() - 1; }
  bool empty() const { return size() == 0; }
  bool operator==(const SecretText& other) const { return view() == other.view(); }

  void Append(char16_t character) { Insert(size(), character); }
  void RemoveLast() { Erase(size() - 1); }
  void Clear() { *this = {}; }
  void MakeUpperCase();

  // A position outside the text changes nothing.
  void Insert(size_t position, char16_t character);
  void Erase(size_t position);

 private:
  // Empty, or terminated. A string would keep short texts where no allocator sees them.
  std::vector<char16_t, WipingAllocator<char16_t>> characters_;
};
