#pragma once

#include "engine/core/conditions/expression_value.h"
#include "engine/core/ifr/ifr_opcode.h"

namespace engine {

// The constants and operators that need nothing but their operands. Pops those, right-hand one
// first, and answers with the result. Unsupported for any other opcode.
Result<ExpressionValue> ApplyOperator(IfrOpcode opcode, ValueStack& stack);

}  // namespace engine
