/*
 * Adds the embedded font's package list to the HII database; without a database it returns and
 * changes nothing.
 */
#include "board/console/console_font.h"

#include "embedded/ConsoleFont.h"
#include "platform/efi/hii.h"
#include "platform/services.h"

namespace board {

void InstallConsoleFont() {
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  if (!database) return;
  const auto* list =
      reinterpret_cast<const efi::HiiPackageListHeader*>(embedded::ConsoleFont().data());
  // The handle is not kept, so nothing here can remove the list again.
  efi::HiiHandle handle = nullptr;
  IgnoreStatus(database->NewPackageList(database, list, nullptr, &handle),
               "without the font the console draws with the stock one");
}

}  // namespace board
