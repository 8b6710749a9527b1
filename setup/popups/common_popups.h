// The modal popups that serve the boot-screen services and the setup services.
#pragma once

#include <span>

#include "platform/efi/hii.h"
#include "platform/protocols/dialog_records.h"
#include "platform/result.h"
#include "platform/string_id.h"
#include "platform/text.h"

namespace setup {

// Answers with the chosen item's place in `items`; Unsupported when none was chosen. A null handle
// stands for the driver's own strings.
Result<size_t> ShowListPopup(efi::HiiHandle handle, StringId title, StringId help,
                             std::span<const SelectionListItem> items);

// Opens, updates or closes the progress popup, and returns after drawing it.
Status RunProgressPopup(ProgressBoxAction action, TextView title, TextView message, size_t percent,
                        void** box);

// Opens or updates it too, but reads no input while it draws.
void PaintProgressPopup(TextView title, TextView message, size_t percent);

// See engine::GraphicalSetupPort.
void ShowEditBox(efi::HiiHandle handle, StringId title, StringId prompt, std::span<char16_t> text);

}  // namespace setup
