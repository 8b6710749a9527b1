#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/variables/variable_index.h"
#include "platform/bytes.h"
#include "platform/status.h"

namespace engine {

// One value for each variable of the variable list. The current values are such a cache, and so
// are the two sets of defaults; a copy of the current one remembers how things stood.
class VariableCache {
 public:
  // Told of an entry whose bytes moved or changed their size, and where they are now, so that
  // views of them can follow.
  using Watcher = std::function<void(VariableIndex, MutableBytes)>;

  VariableCache() = default;
  // A copy holds the same values, and tells no one of its own changes.
  VariableCache(const VariableCache& other) : entries_(other.entries_) {}
  VariableCache& operator=(const VariableCache& other) {
    entries_ = other.entries_;
    return *this;
  }
  VariableCache(VariableCache&&) = default;
  VariableCache& operator=(VariableCache&&) = default;

  void Watch(Watcher watcher) { watcher_ = std::move(watcher); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void Resize(size_t count) { entries_.resize(count); }
  void Clear() { entries_.clear(); }

  // Empty for a variable without a value and for an index outside the list. The bytes stay where
  // they are until the entry grows or the cache is cleared.
  Bytes Get(VariableIndex index) const;
  MutableBytes GetMutable(VariableIndex index);
  void Set(VariableIndex index, Bytes value);

  // Fills `out` from `offset` on; bytes beyond the end of the entry read as zero. An entry
  // without a value is InvalidParameter.
  Status Read(VariableIndex index, size_t offset, MutableBytes out) const;

  // Grows the entry when the bytes reach beyond its end.
  Status Write(VariableIndex index, size_t offset, Bytes value);

 private:
  // Tells the watcher when the entry is no longer where, or as large as, it was.
  void Moved(VariableIndex index, const uint8_t* data, size_t size);

  std::vector<ByteVector> entries_;
  Watcher watcher_;
};

// For a write into a cache, straight or through a control: the cache refuses only a variable it
// does not list, which has nowhere to be kept.
constexpr void CacheIfListed(Status write) {
  IgnoreStatus(write,
               "the cache refuses only a variable it does not list, which has nowhere to be kept");
}

}  // namespace engine
