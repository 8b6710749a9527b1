#pragma once

#include "platform/efi/types.h"

namespace efi {

// In a text, these switch the following characters between one cell and two.
inline constexpr char16_t kNarrowChar = 0xFFF0;
inline constexpr char16_t kWideChar = 0xFFF1;

struct SimpleTextOutputMode {
  int32_t MaxMode;
  int32_t Mode;
  int32_t Attribute;
  int32_t CursorColumn;
  int32_t CursorRow;
  bool CursorVisible;
};
static_assert(sizeof(SimpleTextOutputMode) == 24);

struct SimpleTextOutputProtocol {
  static constexpr Guid kGuid{"387477C2-69C7-11D2-8E39-00A0C969723B"};

  Status(EFIAPI* Reset)(SimpleTextOutputProtocol*, bool verify);
  Status(EFIAPI* OutputString)(SimpleTextOutputProtocol*, const char16_t* text);
  Status(EFIAPI* TestString)(SimpleTextOutputProtocol*, const char16_t* text);
  Status(EFIAPI* QueryMode)(SimpleTextOutputProtocol*, size_t mode, size_t* columns, size_t* rows);
  Status(EFIAPI* SetMode)(SimpleTextOutputProtocol*, size_t mode);
  Status(EFIAPI* SetAttribute)(SimpleTextOutputProtocol*, size_t attribute);
  Status(EFIAPI* ClearScreen)(SimpleTextOutputProtocol*);
  Status(EFIAPI* SetCursorPosition)(SimpleTextOutputProtocol*, size_t column, size_t row);
  Status(EFIAPI* EnableCursor)(SimpleTextOutputProtocol*, bool visible);
  SimpleTextOutputMode* Mode;
};
static_assert(sizeof(SimpleTextOutputProtocol) == 80);

}  // namespace efi
