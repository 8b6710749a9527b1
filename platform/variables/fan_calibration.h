// What the board's fan driver has found out. Arrays begin with the processor fan and the two
// chassis fans.
#pragma once

#include <cstdint>

#include "platform/variables/setup_variable.h"

inline constexpr size_t kCalibratedFanCount = 3;

struct FanCalibrationData {
  static constexpr const char16_t* kName = u"FanCalibrateData";
  static constexpr Guid kGuid{"948343AC-A700-4FAB-91C1-AC27C16A0CC3"};

  uint8_t minimum_percent[kCalibratedFanCount];
};

enum class CalibratedDrive : uint32_t { None = 0, Pwm = 1, Dc = 2 };

struct FanCalibrationFlags {
  static constexpr const char16_t* kName = u"FanCalibrateFlag";
  static constexpr Guid kGuid = kBoardSetupGuid;

  CalibratedDrive drive[kCalibratedFanCount];
};

enum class DetectedFan : uint8_t { Dc = 0, Pwm = 1 };

struct DetectedFans {
  static constexpr const char16_t* kName = u"SetupHWMFeatures";
  static constexpr Guid kGuid = kBoardSetupGuid;

  DetectedFan cpu;
  uint8_t reserved;
  DetectedFan chassis1;
  DetectedFan chassis2;
  uint8_t reserved2[2];
  DetectedFan pump;
};

static_assert(sizeof(FanCalibrationFlags) == 12);
static_assert(sizeof(DetectedFans) == 7);
