#pragma once

#include <cstddef>
#include <vector>

#include "platform/efi/hii.h"
#include "platform/string_id.h"
#include "platform/text.h"

namespace boot {

// The strings under which the names of a list stand in an HII package. The database cannot delete
// a string, so a list that is built again and again reuses its ids.
class NameStrings {
 public:
  // The string of the list's `slot`-th name.
  StringId IdOf(efi::HiiHandle package, size_t slot, TextView name);

 private:
  efi::HiiHandle package_ = nullptr;
  std::vector<StringId> ids_;
};

}  // namespace boot
