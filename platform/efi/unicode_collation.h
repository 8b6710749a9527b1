#pragma once

#include "platform/efi/types.h"

namespace efi {

struct UnicodeCollationProtocol {
  static constexpr Guid kGuid{"A4C751FC-23AE-4C3E-92E9-4964CF63F349"};
  static constexpr Guid kFirstVersionGuid{"1D85CD7F-F43D-11D2-9A0C-0090273FC14D"};

  intptr_t(EFIAPI* StriColl)(UnicodeCollationProtocol*, const char16_t* a, const char16_t* b);
  bool(EFIAPI* MetaiMatch)(UnicodeCollationProtocol*, const char16_t* text,
                           const char16_t* pattern);
  void(EFIAPI* StrLwr)(UnicodeCollationProtocol*, char16_t* text);
  void(EFIAPI* StrUpr)(UnicodeCollationProtocol*, char16_t* text);
};

}  // namespace efi
