#include <cstdlib>

#include "engine/core/config/config_string.h"

// Whatever is read from a driver's answer must fit the store, and read the same when written again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr size_t kStoreSize = 64;
  const Text answer(data, data + size);
  const TextView body = engine::GetConfigBody(answer).value_or(answer);

  for (const auto& block : engine::ParseBlocks(body, kStoreSize).value_or({})) {
    if (!FitsWithin(block.offset, block.value.size(), kStoreSize)) std::abort();
    const auto again =
        engine::ParseBlocks(engine::FormatBlock(block.offset, block.value), kStoreSize);
    if (!again || again->front().value != block.value) std::abort();
  }
  for (const size_t width : {1, 8, 9, 20}) {
    const auto value = engine::ParseNameValue(body, u"Name", width);
    if (value && value->size() != width) std::abort();
  }
  return 0;
}
