#pragma once

#include <cstdint>

#include "engine/core/model/control.h"
#include "platform/status.h"

namespace engine {

// What a reset button does: gives every control of its page the value it has in that default
// store. Unsupported when the page is absent.
Status ApplyControlDefaultsById(const Control& button, uint16_t default_id);

}  // namespace engine
