#pragma once

#include <memory>

#include "engine/textui/controls/page_control.h"

namespace textui {

// Null for the kinds that no page shows, such as checks and rules.
std::unique_ptr<PageControl> CreateControl(Application& application, const engine::Control& record);

}  // namespace textui
