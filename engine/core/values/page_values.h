#pragma once

#include <cstddef>

#include "platform/status.h"

// Applying and dropping the edits of one page and of the pages that it leads to, as a driver's
// action request asks. Other settings in the same variables are left as they are.
namespace engine {

// Goes on after a failed write and answers with the first failure. The three orders are left to
// the full save.
Status SavePageValues(size_t page_index);

Status ReloadPageValues(size_t page_index);

}  // namespace engine
