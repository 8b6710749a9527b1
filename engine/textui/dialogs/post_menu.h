#pragma once

#include <span>

#include "platform/efi/hii.h"
#include "platform/protocols/dialog_records.h"
#include "platform/status.h"

namespace textui {

// A small form of text fields. Enter on the last field copies every text into its item's buffer;
// Esc returns Aborted and leaves the buffers alone. Runs at the application's task priority.
Status RunPostMenu(efi::HiiHandle package, uint16_t title_id, std::span<const PostMenuItem> items,
                   PostMenuFilter filter);

}  // namespace textui
