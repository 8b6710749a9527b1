// Settings as the change log and the settings listing write them.
#pragma once

#include "engine/core/model/control.h"
#include "engine/core/model/page.h"
#include "engine/core/variables/variable_cache.h"
#include "platform/efi/types.h"
#include "platform/text.h"

namespace tools {

// Whether the page is there and is none of the forms that both leave out.
bool MayDescribe(const engine::Page& page);
// Whether the control is a plain setting that the user can see.
bool MayDescribe(const engine::Control& control);

Text DescribePrompt(const engine::Control& control);

ByteVector ValueIn(const engine::VariableCache& cache, const engine::Control& control);
// Without colour escapes.
Text DescribeValue(const engine::Control& control, Bytes value);
// The same, but as the setup row shows it: a checkbox is a switch, which reads On or Off.
Text DescribeShownValue(const engine::Control& control, Bytes value);

Text FormatTimeStamp(const efi::Time& time);

}  // namespace tools
