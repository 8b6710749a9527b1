#pragma once

#include <cstddef>

namespace engine {
class Control;
}

// The one-of questions whose options exist only at run time. Each function replaces the options
// of `control`, which must be a copy that owns its opcodes, and may be called on it again.
namespace boot {

// Every option by number, then "Disabled". The one at `position` in the table is the default.
void BuildBootPriorityOptions(engine::Control& control, size_t position);
void BuildDriverPriorityOptions(engine::Control& control, size_t position);

// The devices of the selected legacy option, then "Disabled". The question is pointed at
// `position` of that option's group in the cached `LegacyDevOrder`.
void BuildLegacyPriorityOptions(engine::Control& control, size_t position);

// The platform's languages by position. The control moves to the engine's string package.
void BuildLanguageOptions(engine::Control& control);

}  // namespace boot
