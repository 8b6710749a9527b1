#pragma once

#include <cstdint>

#include "platform/protocols/dialog_records.h"
#include "platform/status.h"

namespace textui {

// Create stores a new box in `*box`; Update redraws it, with a new message if one is given, and
// reports in `*key` (optional) a key that was waiting, if any; Close destroys it. The texts
// may be null and are copied. Unsupported when `box` names no open box.
Status RunProgressBox(ProgressBoxAction action, const char16_t* title, const char16_t* message,
                      const char16_t* hint, uint64_t percentage, void** box, KeyEntry* key);

}  // namespace textui
