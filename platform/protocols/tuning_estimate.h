#pragma once

#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"

// The values of SetupVariable::wizard_scenario and wizard_cooler.
enum class PcScenario : uint8_t { NotChosen = 0, Daily = 1, Gaming = 2 };
enum class Cooler : uint8_t { Box = 0, Tower = 1, Water = 2, Unknown = 3 };

enum class TunedPart : uint8_t { Processor = 0, Memory = 1 };

// The board's tuning driver. Both members go by the scenario and the cooler in setup's working copy
// of `Setup`.
struct TuningEstimateProtocol {
  static constexpr Guid kGuid{"B4FE32E9-2810-41E0-B443-1DFDAB14E0F0"};

  // The gain in percent.
  uint8_t(EFIAPI* GetTuningEstimate)(TunedPart part);
  // Edits the working copy; the caller saves it.
  void(EFIAPI* ApplyTuning)();
};
