#pragma once

#include <cstdint>

#include "platform/guid.h"
#include "platform/text.h"

namespace engine {

// What the value that a special control's condition compares with stands for.
enum class SpecialKind : uint32_t {
  None = 0,
  BootEntry = 1,
  ExitAction = 2,
  DriverCallback = 3,
  Language = 5,
  LegacyGroup = 7,
  DriveSecurity = 8,
  DynamicPage = 14,
  HealthDriver = 16,
  HealthController = 17,
  DriverEntry = 18,
};

// Marks every control whose condition tests a question of a variable with this GUID.
struct SpecialControl {
  Guid guid{};
  SpecialKind kind = SpecialKind::None;
  Text paths;  // Separated by '|'.

  bool has_action = false;           // Activating it does what its kind says.
  bool boots_firmware_file = false;  // The GUID names the file.
  bool boots_paths = false;
  bool calls_back_before_repeat = false;
};

}  // namespace engine
