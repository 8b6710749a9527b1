#pragma once

#include "engine/core/builder/parse_context.h"
#include "engine/core/model/setup_data.h"

namespace engine {

// Points every reference that may leave its formset at its page, once all formsets are there and
// the questions are indexed.
void ResolveReferences(SetupData& data, const ParseContext& context);

}  // namespace engine
