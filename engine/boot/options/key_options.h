#pragma once

#include <cstdint>
#include <vector>

#include "platform/bytes.h"
#include "platform/protocols/dialog_records.h"
#include "platform/result.h"
#include "platform/text.h"

namespace boot {

// A `Key####`: a key that boots an option when it is pressed during POST.
struct KeyOption {
  // Fails when the value is too short for the number of keys that it claims.
  static Result<KeyOption> Parse(Bytes value);

  KeyEntry key;
  uint16_t option = 0;
  uint32_t option_crc = 0;
};

std::vector<KeyOption>& HotKeys();

// Adds the variable if it is a `Key####` whose option is still the one that it was made for.
void AddKeyOption(const Text& variable_name);

// Reads all hot keys afresh and tells the operating system that they are supported.
void EnumerateKeyOptions();

}  // namespace boot
