#pragma once

#include "platform/variables/fan_settings.h"

// The fan curves with which the board ships. They go into the default stores.
namespace board {

inline constexpr FanHeaderSettings kFactoryFanHeader{
    .mode = FanControlMode::Detected,
    .profile = FanProfile::Standard,
    .upper_temperature = 70,
    .upper_duty = 100,
    .middle_temperature = {45, 45},
    .middle_duty = {60, 75},
    .lower_temperature = {25, 30},
    .lower_duty = {20, 60},
};

inline constexpr FanSettings kFactoryFanSettings{
    {kFactoryFanHeader, kFactoryFanHeader, kFactoryFanHeader, kFactoryFanHeader}};

inline constexpr ByFanDrive<FanPresetCurve> kProcessorFanCurve{
    .dc = {{20, 40, 70, 72, 75}, {51, 151, 255, 255}},
    .pwm = {{25, 70, 70, 72, 75}, {153, 255, 255, 255}},
};

inline constexpr ByFanDrive<FanPresetCurve> kChassisFanCurve{
    .dc = {{25, 45, 70, 72, 75}, {51, 128, 255, 255}},
    .pwm = {{40, 70, 70, 72, 75}, {153, 255, 255, 255}},
};

inline constexpr FanPresets kFactoryFanPresets{
    .standard = {kProcessorFanCurve, kChassisFanCurve, kChassisFanCurve, kChassisFanCurve},
    .turbo_offset = {{5, 10, 10, 10, 10}, {5, 10, 10, 10, 10}},
    .silent_offset = {{15, 12, 5, 5, 5}, {15, 5, 5, 5, 5}},
};

}  // namespace board
