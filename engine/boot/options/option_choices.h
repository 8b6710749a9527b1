#pragma once

#include <cstddef>

#include "platform/efi/hii.h"
#include "platform/string_id.h"

namespace engine {
struct Control;
}

// The one-of questions whose options exist only at run time. Each function replaces the options
// of `control`, which must be a copy, and may be called on it again.
namespace boot {

// The string of the `position`-th option's name in `package`. While no setting has changed, a
// list built again keeps its ids and only updates their texts.
StringId GetBootOptionToken(efi::HiiHandle package, size_t position);
StringId GetDriverOptionToken(efi::HiiHandle package, size_t position);

// Every option by number, then "Disabled". The question is pointed at `position` of the order.
void BuildBootPriorityOptions(engine::Control& control, size_t position);
void BuildDriverPriorityOptions(engine::Control& control, size_t position);

// The devices of the selected legacy option, then "Disabled". The question is pointed at
// `position` of that option's group in the cached `LegacyDevOrder`.
void BuildLegacyPriorityOptions(engine::Control& control, size_t position);

// For the question that deletes a boot option or a driver option: the form's own first choice,
// which deletes nothing, then by number every option that can be deleted.
void BuildDeleteOptions(engine::Control& control);

// The platform's languages by position.
void BuildLanguageOptions(engine::Control& control);

}  // namespace boot
