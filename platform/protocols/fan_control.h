// What the fan tools share with the board's fan driver.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/status.h"

// ---- The curves

enum class FanType : uint32_t { Cpu = 14, Chassis1 = 15, Chassis2 = 16, Pump = 20 };
enum class FanDrive : uint32_t { Dc = 0, Pwm = 1 };
enum class FanCurveProfile : uint32_t { Standard, Silent, Turbo, Manual, FullSpeed };

inline constexpr uint32_t kFullDuty = 255;

struct FanCurve {
  static constexpr size_t kPoints = 5;
  // A manual curve's first and last points are fixed; the user moves these.
  static constexpr size_t kLower = 1;
  static constexpr size_t kMiddle = 2;
  static constexpr size_t kUpper = 3;

  bool operator==(const FanCurve&) const = default;

  std::array<uint32_t, kPoints> temperature;  // Degrees Celsius.
  std::array<uint32_t, kPoints> duty;         // Up to kFullDuty.
};

struct FanCurveRecord {
  constexpr const FanCurve& CurveOf(FanCurveProfile which) const {
    const FanCurve* const by_profile[] = {&standard, &silent, &turbo, &manual, &full_speed};
    const size_t index = static_cast<size_t>(which);
    return index < std::size(by_profile) ? *by_profile[index] : standard;
  }

  FanType type;
  FanCurveProfile profile;
  FanDrive drive;
  bool offers_fan_off;
  bool fan_off;
  uint8_t reserved[2];
  FanCurve standard;
  FanCurve turbo;
  FanCurve silent;
  FanCurve full_speed;
  FanCurve manual;
  uint32_t start_temperature;
  uint32_t minimum_duty;
};
static_assert(offsetof(FanCurveRecord, standard) == 16);
static_assert(offsetof(FanCurveRecord, manual) == 176);
static_assert(sizeof(FanCurveRecord) == 224);

// The fan data protocol. The slots between the second chassis fan and the pump stay zero.
struct FanCurveTable {
  static constexpr Guid kGuid{"668A01C6-3A88-4C0A-9152-A1B83FB84196"};

  static constexpr size_t SlotOf(FanType type) {
    return static_cast<size_t>(type) - static_cast<size_t>(FanType::Cpu);
  }

  FanCurveRecord slot[7];
};

// Installed without an interface: the fan driver then calibrates every fan.
inline constexpr Guid kFanOptimisationRequestGuid{"11E1E16E-6536-45B2-B4BD-1BD92C0516DC"};

// ---- The controller

struct FanRegisterProtocol {
  static constexpr Guid kGuid{"6903637D-EDB3-4B98-A0C3-D4AC7E878BC3"};

  const void* reserved[4];
  Status(EFIAPI* Read)(uint8_t bank, uint8_t index, uint8_t* value);
  Status(EFIAPI* Write)(uint8_t bank, uint8_t index, uint8_t value);
};

// Channels count from 1: the processor fan, then the chassis fans.
inline constexpr uint8_t kFanChannelCount = 3;

struct FanRegister {
  constexpr uint8_t IndexOf(uint8_t channel) const { return first + stride * (channel - 1); }

  uint8_t bank;
  uint8_t first;
  uint8_t stride;
};

namespace fan_register {

inline constexpr FanRegister kLoad{0, 0x0A, 0};
inline constexpr FanRegister kEnable{0, 0x15, 1};
inline constexpr FanRegister kControl{0, 0x60, 8};
inline constexpr FanRegister kStartTemperature{0, 0x61, 8};
inline constexpr FanRegister kEndTemperature{0, 0x62, 8};
inline constexpr FanRegister kStartDuty{0, 0x63, 8};
inline constexpr FanRegister kSlope{0, 0x64, 8};
inline constexpr FanRegister kSlopeOptions{0, 0x65, 8};
inline constexpr FanRegister kBendTemperature{2, 0x10, 16};
inline constexpr FanRegister kBendSlopeChange{2, 0x11, 16};
inline constexpr FanRegister kBendOptions{2, 0x13, 16};
inline constexpr FanRegister kSecondBend{2, 0x15, 16};
inline constexpr FanRegister kThirdBend{2, 0x19, 16};

// The top bit switches on what its register stands for.
inline constexpr uint8_t kOn = 0x80;
// Slopes are in eighths of a duty step per degree.
inline constexpr uint8_t kSlopeMask = 0x7F;
inline constexpr int kSlopeUnitsPerStep = 8;

}  // namespace fan_register

// Chipset registers with a bit for each fan header.
inline constexpr uint64_t kFanPinOutputEnable = 0xFEC30000;
inline constexpr uint64_t kFanPinSelectsDc = 0xFEC30008;
