// The changes of the last "Save & reset", as `BiosEventLog` keeps them: terminated UTF-16 strings,
// of which the first is a time stamp.
#pragma once

#include <span>
#include <vector>

#include "platform/efi/types.h"
#include "platform/status.h"
#include "platform/text.h"

namespace tools {

// Replaces the log.
Status WriteEventLog(const efi::Time& time, std::span<const Text> changes);

// The time stamp, then the changes. Empty when there is no log.
std::vector<Text> ReadEventLog();

}  // namespace tools
