#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/boot/options/option_table.h"
#include "platform/bytes.h"

// The legacy option whose devices the priorities page of setup is showing.
namespace boot {

// Selects the `index`-th legacy option of the table and puts the number of its devices, which is
// the number of rows of that page, into the variable cache. Does nothing without such an option.
void SelectBootEntryByIndex(size_t index);

// Puts that number into the cache again, after the cache was replaced.
void RefreshLegacySelection();

// Null when none is selected.
const BootOption* SelectedLegacyOption();

// The value with which the one at byte `offset` of the cached `LegacyDevOrder` changes places
// when it moves by one; the value itself when it cannot move that way.
std::optional<uint16_t> GetLegacyOrderNeighbour(size_t offset, bool towards_front);

// The cached `LegacyDevOrder` after the user put `choice` at byte `offset`.
ByteVector MoveLegacyOrderEntry(size_t offset, uint16_t choice);

}  // namespace boot
