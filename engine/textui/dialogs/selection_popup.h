#pragma once

#include <span>

#include "platform/efi/hii.h"
#include "platform/protocols/dialog_records.h"
#include "platform/status.h"

namespace textui {

// Lets the user choose one of `items`, whose strings are in `package` (null: the engine's own);
// a title or legend id of 0 means none. `selected` indexes `items`, going in and coming out.
// Aborted when cancelled, Unsupported when nothing can be chosen.
Status RunSelectionPopup(efi::HiiHandle package, uint16_t title_id, uint16_t legend_id,
                         std::span<SelectionListItem> items, uint16_t& selected);

}  // namespace textui
