#pragma once

#include <cstddef>

#include "platform/efi/hii.h"
#include "platform/guid.h"
#include "platform/status.h"

namespace engine {

// Form Browser 2's second function: lets a driver, from inside its callback, read or replace the
// edited copy of one of its buffer stores. Without a GUID it means the store of the question
// being called back for.
Status EFIAPI BrowserCallback(const efi::FormBrowser2Protocol*, size_t* results_size,
                              char16_t* results, bool retrieve, const Guid* guid,
                              const char16_t* name);

}  // namespace engine
