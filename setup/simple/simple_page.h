#pragma once

namespace setup {

// The one-screen dashboard, in place of the advanced frame.
void ShowSimpleModePage();

}  // namespace setup
