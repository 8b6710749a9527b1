#pragma once

#include "platform/efi/status_code.h"

namespace efi {

inline constexpr uint32_t kSoftwareUnspecified = 0x03000000;

enum class StatusCodeStringType : uint32_t { Ascii, Unicode, Token };

// A text that comes with a status code.
struct StatusCodeStringData {
  static constexpr Guid kGuid{"92D11080-496F-4D95-BE7E-037488382B0A"};

  StatusCodeData DataHeader;
  StatusCodeStringType StringType;
  const char* Ascii;
  Unused RestOfToken;
};
static_assert(offsetof(StatusCodeStringData, Ascii) == 24 && sizeof(StatusCodeStringData) == 40);

// Null unless the data is an 8-bit text.
inline const char* AsciiOf(const StatusCodeData* data) {
  if (!data || data->Type != StatusCodeStringData::kGuid) return nullptr;
  const auto& string = *reinterpret_cast<const StatusCodeStringData*>(data);
  return string.StringType == StatusCodeStringType::Ascii ? string.Ascii : nullptr;
}

}  // namespace efi
