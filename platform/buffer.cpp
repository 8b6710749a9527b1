#include "platform/buffer.h"

#include <algorithm>
#include <cstdlib>

namespace {

// More than any file, download or picture needs: such a size comes from a damaged length field.
constexpr size_t kLargestSize = size_t{1} << 30;

}  // namespace

Result<Buffer> Buffer::Allocate(size_t size) {
  if (size > kLargestSize) return Status::OutOfResources;
  Buffer buffer;
  buffer.block_.reset(static_cast<uint8_t*>(std::calloc(std::max<size_t>(size, 1), 1)));
  if (!buffer.block_) return Status::OutOfResources;
  buffer.size_ = size;
  return buffer;
}

Result<Buffer> Buffer::CopyOf(Bytes bytes) {
  ASSIGN_OR_RETURN(Buffer buffer, Allocate(bytes.size()));
  CopyBytes(buffer, bytes);
  return buffer;
}

Buffer& Buffer::operator=(Buffer&& other) noexcept {
  block_ = std::move(other.block_);
  size_ = std::exchange(other.size_, 0);
  return *this;
}

Status Buffer::Resize(size_t size) {
  if (size <= size_) {
    size_ = size;
    return Status::Success;
  }
  ASSIGN_OR_RETURN(Buffer larger, Allocate(size));
  CopyBytes(larger, *this);
  *this = std::move(larger);
  return Status::Success;
}

void Buffer::Free::operator()(uint8_t* block) const { std::free(block); }
