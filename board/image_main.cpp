#include "platform/image_main.h"

#include "board/board.h"
#include "platform/services.h"

namespace {

// The firmware's core calls this when it has dispatched every driver, and again if it returns.
struct BootManagerProtocol {
  static constexpr Guid kGuid{"665E3FF6-46CC-11D4-9A38-0090273FC14D"};

  void(EFIAPI* Entry)(BootManagerProtocol*);
};

[[noreturn]] void EFIAPI EnterBootManager(BootManagerProtocol*) {
  board::RunPost();
  for (;;)
    IgnoreStatus(board::RunBootManager(),
                 "the boot manager tries again whatever the last pass said");
}

constexpr BootManagerProtocol kBootManager{EnterBootManager};

}  // namespace

Status ImageMain(efi::Handle, efi::SystemTable*) {
  board::InstallStandIns();
  return InstallProtocol(kBootManager);
}
