#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/variables/setup_variable.h"

enum class FanControlMode : uint8_t { FullSpeed = 0, Detected = 1, Pwm = 2, Dc = 3 };
enum class FanProfile : uint8_t { Standard = 0, Silent = 1, Turbo = 2, Manual = 3 };

// A setting that has one value for each way of driving a fan.
template <typename T>
struct ByFanDrive {
  T dc;
  T pwm;
};

// Temperatures are in degrees Celsius, duties in percent.
struct FanHeaderSettings {
  FanControlMode mode;
  FanProfile profile;
  uint8_t reserved[6];
  uint8_t speed_lower_limit;  // Warns at (n + 1) x 100 RPM and below; 0 never warns.
  uint8_t upper_temperature;
  uint8_t upper_duty;
  ByFanDrive<uint8_t> middle_temperature;
  ByFanDrive<uint8_t> middle_duty;
  ByFanDrive<uint8_t> lower_temperature;
  ByFanDrive<uint8_t> lower_duty;
  uint8_t allow_fan_off;
  uint8_t reserved2[2];
};

inline constexpr size_t kFanHeaderCount = 4;

// The user's choices for the processor fan, the two chassis fans and the pump, in this order.
struct FanSettings {
  static constexpr const char16_t* kName = u"OviFan";
  static constexpr Guid kGuid = kBoardSetupGuid;

  FanHeaderSettings header[kFanHeaderCount];
};

// Duties run from 0 to 255; the fifth is always 255.
struct FanPresetCurve {
  uint8_t temperature[5];
  uint8_t duty[4];
};

// The board's standard curves, and how far the turbo and silent curves lie below and above them.
struct FanPresets {
  static constexpr const char16_t* kName = u"OviFanConfig";
  static constexpr Guid kGuid = kBoardSetupGuid;

  ByFanDrive<FanPresetCurve> standard[kFanHeaderCount];
  ByFanDrive<uint8_t[5]> turbo_offset;
  ByFanDrive<uint8_t[5]> silent_offset;
};

static_assert(sizeof(FanHeaderSettings) == 22);
static_assert(offsetof(FanHeaderSettings, speed_lower_limit) == 8);
static_assert(offsetof(FanHeaderSettings, allow_fan_off) == 19);
static_assert(sizeof(FanPresets) == 92);
