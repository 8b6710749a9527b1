#include "engine/core/variables/variable_cache.h"

#include <algorithm>

namespace engine {

Bytes VariableCache::Get(VariableIndex index) const {
  return index < size() ? Bytes(entries_[index]) : Bytes();
}

MutableBytes VariableCache::GetMutable(VariableIndex index) {
  return index < size() ? MutableBytes(entries_[index]) : MutableBytes();
}

void VariableCache::Set(VariableIndex index, Bytes value) {
  if (index >= size()) return;
  ByteVector& entry = entries_[index];
  const uint8_t* const data = entry.data();
  const size_t was = entry.size();
  if (value.size() > entry.size()) entry.resize(value.size());
  CopyBytes(entry, value);
  entry.resize(value.size());
  Moved(index, data, was);
}

Status VariableCache::Read(VariableIndex index, size_t offset, MutableBytes out) const {
  std::fill(out.begin(), out.end(), 0);
  const Bytes entry = Get(index);
  if (entry.empty() || out.empty()) return Status::InvalidParameter;
  if (offset < entry.size()) CopyBytes(out, entry.subspan(offset));
  return Status::Success;
}

Status VariableCache::Write(VariableIndex index, size_t offset, Bytes value) {
  if (index >= size() || value.empty()) return Status::InvalidParameter;
  ByteVector& entry = entries_[index];
  const uint8_t* const data = entry.data();
  const size_t was = entry.size();
  if (offset + value.size() > entry.size()) entry.resize(offset + value.size());
  CopyBytes(MutableBytes(entry).subspan(offset), value);
  Moved(index, data, was);
  return Status::Success;
}

void VariableCache::Moved(VariableIndex index, const uint8_t* data, size_t size) {
  ByteVector& entry = entries_[index];
  if (watcher_ && (entry.data() != data || entry.size() != size)) watcher_(index, entry);
}

}  // namespace engine
