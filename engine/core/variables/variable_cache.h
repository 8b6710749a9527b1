#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/variables/variable_index.h"
#include "platform/bytes.h"
#include "platform/status.h"

namespace engine {

// One value for each variable of the variable list. The current values are such a cache, and so
// are the two sets of defaults; a copy of the current one remembers how things stood.
class VariableCache {
 public:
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
  std::vector<ByteVector> entries_;
};

}  // namespace engine
