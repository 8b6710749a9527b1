#pragma once

#include "platform/variables/tool_requests.h"

// One byte. A board counts as being in factory test mode while it is 1, or missing.
inline constexpr VariableId kFtmActiveFlag{u"FTMActiveFlag", kBoardToolsGuid};
