#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/boot/options/option_table.h"

// Arithmetic on lists of option numbers. In the lists that setup edits, a disabled position holds
// a marker: a number that no option uses.
namespace boot {

using Order = std::vector<uint16_t>;

bool Contains(std::span<const uint16_t> order, uint16_t number);

// Every option once: the active ones of `stored`, the other active ones, the inactive ones.
Order RebuildOrder(const Order& stored, OptionTable& table);

// Puts the options that the order lacks in place of its markers; markers left over are dropped.
Order FillDisabledPositions(const Order& cached, OptionTable& table);

// The user put `choice` at `position`. Two enabled entries change places; disabling one closes
// the gap; choosing for a disabled position makes the choice the last enabled entry.
void PlaceInOrder(std::span<uint16_t> order, size_t position, uint16_t choice, uint16_t marker);

// The entry with which the one at `position` changes places when it moves by one; the entry itself
// when it cannot move that way. Empty beyond the end.
std::optional<uint16_t> NeighbourInOrder(const Order& order, size_t position, bool towards_front,
                                         uint16_t marker);

}  // namespace boot
