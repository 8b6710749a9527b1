#include "platform/pool.h"

#include "platform/services.h"

void PoolFree::operator()(const void* block) const {
  IgnoreStatus(BootServices().FreePool(const_cast<void*>(block)),
               "a block that cannot be freed is lost either way");
}

void* MallocZ(size_t size) {
  void* block = nullptr;
  if (IsError(BootServices().AllocatePool(efi::MemoryType::BootServicesData, size, &block))) {
    return nullptr;
  }
  return std::memset(block, 0, size);
}

PoolPtr<uint8_t> CopyToPool(Bytes bytes) {
  PoolPtr<uint8_t> block(static_cast<uint8_t*>(MallocZ(bytes.size())));
  CopyBytes(MutableBytesAt(block.get(), bytes.size()), bytes);
  return block;
}

PoolPtr<char16_t> CopyToPool(TextView text) {
  PoolPtr<char16_t> block(static_cast<char16_t*>(MallocZ((text.size() + 1) * sizeof(char16_t))));
  if (block) text.copy(block.get(), text.size());
  return block;
}

Text TakePoolText(char16_t* text) {
  const PoolPtr<char16_t> owner(text);
  return Text(TextAt(text));
}
