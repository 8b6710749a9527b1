#pragma once

#include <cstdint>
#include <vector>

#include "platform/efi/hii.h"
#include "platform/efi/ifr.h"
#include "platform/guid.h"
#include "platform/string_id.h"

namespace engine {

struct Control;

using PageIndex = uint16_t;
// The engine's own page, which lists the formsets. As a parent it means "top level".
inline constexpr PageIndex kRootPage = 0;
inline constexpr PageIndex kNoPage = 0xFFFF;

// Which formset a page belongs to.
struct PageId {
  Guid formset{};
  uint16_t formset_class = 0;
  uint16_t subclass = 0;

  bool operator==(const PageId&) const = default;
};

// One form.
struct Page {
  efi::HiiHandle handle = nullptr;  // Null when its formset is not installed.
  PageId id;
  efi::FormId form_id = 0;
  StringId title{};
  PageIndex index = kRootPage;
  PageIndex parent = kRootPage;

  bool hidden = false;        // Gets no tab and is left out of the tree map.
  bool modal = false;         // Cannot be left with Esc.
  bool dynamic = false;       // The first page of a driver's formset, listed under the host page.
  bool standard_map = false;  // A form map that lists the standard form method.

  std::vector<Control*> controls;  // Owned by the SetupData.

  bool IsPresent() const { return handle != nullptr; }
};

}  // namespace engine
