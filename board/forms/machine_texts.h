#pragma once

#include <cstdint>

#include "platform/efi/hii.h"

// The strings of the board's forms that say what is fitted and what the sensors measure. One whose
// source is missing keeps reading "N/A".
namespace board {

// Firmware, processor and memory.
void DescribeMachine(efi::HiiHandle package);

// Does nothing for a question that is not one of the monitor page's readings.
void UpdateReading(efi::HiiHandle package, uint16_t question_id);

}  // namespace board
