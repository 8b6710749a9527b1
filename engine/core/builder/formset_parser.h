#pragma once

#include "engine/core/builder/parse_context.h"
#include "engine/core/model/setup_data.h"
#include "platform/status.h"

namespace engine {

// Adds the formset's pages, controls and variables to `data`, which must have its root page.
// Aborted when the formset is not meant for setup, and for the driver-health formset outside
// SendForm, whose pages are built all the same.
Status ParseFormset(const Formset& formset, const ParseContext& context, SetupData& data);

// The GUID, class and subclass of a FORM_SET.
PageId ParseFormsetClass(IfrOpcode formset);

// The kind of control that an opcode makes, if it makes one.
std::optional<ControlKind> GetControlKind(IfrOpcode opcode);

}  // namespace engine
