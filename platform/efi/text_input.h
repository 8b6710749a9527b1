#pragma once

#include "platform/efi/types.h"

namespace efi {

enum class ScanCode : uint16_t {
  None,
  Up,
  Down,
  Right,
  Left,
  Home,
  End,
  Insert,
  Delete,
  PageUp,
  PageDown,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Escape,
};
static_assert(static_cast<uint16_t>(ScanCode::Escape) == 0x17);

inline constexpr char16_t kCharBackspace = u'\b';
inline constexpr char16_t kCharTab = u'\t';
inline constexpr char16_t kCharEnter = u'\r';

inline constexpr uint32_t kShiftStateValid = 0x80000000;
inline constexpr uint32_t kRightShift = 0x01;
inline constexpr uint32_t kLeftShift = 0x02;
inline constexpr uint32_t kRightControl = 0x04;
inline constexpr uint32_t kLeftControl = 0x08;
inline constexpr uint32_t kRightAlt = 0x10;
inline constexpr uint32_t kLeftAlt = 0x20;
inline constexpr uint32_t kRightLogo = 0x40;
inline constexpr uint32_t kLeftLogo = 0x80;
inline constexpr uint32_t kMenuKey = 0x100;
inline constexpr uint32_t kSysReq = 0x200;
inline constexpr uint32_t kEitherShift = kRightShift | kLeftShift;
inline constexpr uint32_t kEitherControl = kRightControl | kLeftControl;
inline constexpr uint32_t kEitherAlt = kRightAlt | kLeftAlt;
inline constexpr uint32_t kEitherLogo = kRightLogo | kLeftLogo;

inline constexpr uint8_t kToggleStateValid = 0x80;
inline constexpr uint8_t kKeyStateExposed = 0x40;
inline constexpr uint8_t kCapsLockActive = 0x04;

struct InputKey {
  bool operator==(const InputKey&) const = default;

  efi::ScanCode ScanCode;
  char16_t UnicodeChar;
};

struct KeyData {
  InputKey Key;
  uint32_t KeyShiftState;
  uint8_t KeyToggleState;
};
static_assert(sizeof(KeyData) == 12);

struct SimpleTextInputProtocol {
  static constexpr Guid kGuid{"387477C1-69C7-11D2-8E39-00A0C969723B"};

  Status(EFIAPI* Reset)(SimpleTextInputProtocol*, bool verify);
  Status(EFIAPI* ReadKeyStroke)(SimpleTextInputProtocol*, InputKey* key);
  Event WaitForKey;
};

struct SimpleTextInputExProtocol {
  static constexpr Guid kGuid{"DD9E7534-7762-4698-8C14-F58517A625AA"};
  using KeyNotify = Status(EFIAPI*)(KeyData* key);

  Status(EFIAPI* Reset)(SimpleTextInputExProtocol*, bool verify);
  Status(EFIAPI* ReadKeyStrokeEx)(SimpleTextInputExProtocol*, KeyData* key);
  Event WaitForKeyEx;
  Unused SetState;
  Status(EFIAPI* RegisterKeyNotify)(SimpleTextInputExProtocol*, const KeyData* key, KeyNotify,
                                    void** registration);
  Status(EFIAPI* UnregisterKeyNotify)(SimpleTextInputExProtocol*, void* registration);
};

}  // namespace efi
