#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/boot/options/option_table.h"
#include "platform/text.h"

// The expanded boot list, which the boot menu and the boot-now controls show: one entry for each
// boot option, except that a legacy option has one for each of its devices.
namespace boot {

// An index into the list means something only together with the order it was counted in.
enum class ListOrder {
  Table,
  BootOrder,  // As setup has it now; disabled options come last.
};

enum class DisabledTest {
  ActiveFlag,   // By the option's attributes.
  CachedOrder,  // By the orders that setup is editing.
};

struct BootEntry {
  // Valid until the table changes.
  const BootOption* option = nullptr;
  // For a legacy option, a position among its devices.
  size_t device = 0;

  const Text& name() const;
  bool IsDisabled(DisabledTest test) const;
};

std::vector<BootEntry> ExpandBootList(ListOrder order);

size_t CountBootEntries();

// Empty beyond the end of the list.
std::optional<Text> GetBootListEntryName(size_t index, ListOrder order);

// False beyond the end of the list.
bool IsBootListEntryDisabled(size_t index, ListOrder order,
                             DisabledTest test = DisabledTest::ActiveFlag);

}  // namespace boot
