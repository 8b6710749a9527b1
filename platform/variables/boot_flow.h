#pragma once

#include <cstdint>

#include "platform/variables.h"

// The value of `BootFlow`, by which any driver can steer what happens at the end of POST.
enum class BootFlow : uint32_t {
  Normal = 0,
  ErrorPage = 1,  // Also keeps the machine in setup.
  RecoveryPage = 2,
  FirmwareUi = 4,  // The operating system asked for setup.
  RetryForEver = 5,
  BootMenu = 6,
  FastBoot = 7,
  PasswordPage = 9,
  HotKeyOption = 0xA,
  PlatformImage = 0xB,
  KeyHandler = 0x1005,
  BoardTool = 0xA001,  // The update utility or the RAID steps are waiting.
  MainPage = 0xA002,
};

inline constexpr VariableId kBootFlowVariable{u"BootFlow",
                                              Guid{"EF152FB4-7B2F-427D-BDB4-7E0A05826E64"}};
// When it is not Normal it is looked up in place of `BootFlow`.
inline constexpr VariableId kTpmBootFlowVariable{u"TPMBootFlow",
                                                 Guid{"B6460A49-0AC1-484F-AE58-F16EB239DB3D"}};
