#pragma once

#include "engine/core/builder/parse_context.h"
#include "engine/core/model/control.h"

namespace engine {

// Fills in what a question's opcode and scope say about it: width, flags, refreshing and defaults.
// The control's handle, kind and opcode must be set.
void ParseQuestionScope(Control& control, bool in_standard_map, const ParseContext& context);

}  // namespace engine
