#pragma once

#include <cstdint>

#include "platform/status.h"

namespace boot {

// Takes the option out of its table and its cached order and tells the user. Its variable goes
// with the next save; a discard brings the option back. NotFound for an unknown number,
// Unsupported for a legacy option.
Status DeleteBootOption(uint16_t number);
Status DeleteDriverOption(uint16_t number);

// Undoes the deletions that were not saved.
void RestoreDeletedOptions();

}  // namespace boot
