#include "board/console/text_mode.h"

#include <utility>

#include "platform/efi/text_output.h"
#include "platform/services.h"

namespace board {

void LimitTextMode() {
  using Size = std::pair<size_t, size_t>;
  constexpr Size kLimit = {100, 31};

  efi::SimpleTextOutputProtocol* console = SystemTable().ConOut;
  if (!console) return;
  const auto size_of = [console](int mode) {
    Size size;
    return IsOk(console->QueryMode(console, mode, &size.first, &size.second)) ? size : Size();
  };
  if (size_of(console->Mode->Mode) <= kLimit) return;
  for (int mode = 0; mode < console->Mode->MaxMode; ++mode) {
    if (size_of(mode) == kLimit)
      IgnoreStatus(console->SetMode(console, mode),
                   "the mode was listed by the console, and the old one stays if it refuses");
  }
}

}  // namespace board
