#pragma once

#include <span>

#include "engine/core/builder/parse_context.h"
#include "engine/core/model/static_setup_data.h"

namespace engine {

// The static tables as they are outside setup: every page absent and without controls.
SetupData MakeUnboundSetupData(const StaticSetupData& prebuilt);

// Fills `data` with the static tables, each page bound to the installed formset that it was made
// from. A formset that has changed since is parsed instead. Marks both kinds as parsed.
void BindStaticPages(const StaticSetupData& prebuilt, std::span<Formset> formsets,
                     const ParseContext& context, SetupData& data);

}  // namespace engine
