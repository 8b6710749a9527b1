#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

namespace ui {

// For lists of pointers that callbacks change while the list is being walked by index: an entry
// that leaves only turns null, and a new one takes the first such place.
template <typename Pointer>
void FillFreeSlot(std::vector<Pointer>& slots, std::type_identity_t<Pointer> entry) {
  const auto free_slot = std::find(slots.begin(), slots.end(), nullptr);
  if (free_slot == slots.end()) return slots.push_back(entry);
  *free_slot = entry;
}

}  // namespace ui
