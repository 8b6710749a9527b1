#pragma once

#include <cstddef>

#include "engine/core/variables/variable_index.h"
#include "platform/bytes.h"
#include "platform/result.h"
#include "platform/text.h"

// The variables that drivers keep themselves, reached through configuration strings. All of these
// answer NotFound when the variable's driver has gone.
namespace engine {

// Exactly `width` bytes; a name/value variable is always read whole.
Result<ByteVector> ExtractQuestionConfig(VariableIndex index, size_t offset, size_t width);

Status RouteVariableConfig(VariableIndex index, Bytes value);

// Hands a complete configuration string to the driver that it names.
Status RouteConfig(const Text& configuration);

}  // namespace engine
