#include "engine/core/variables/settings_snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Summing a value has the sanitizer check that it lies inside the input.
  for (const auto& entry : engine::ParseSettingsSnapshot({data, size})) SumOfBytes(entry.value);
  return 0;
}
