#pragma once

namespace setup {

// "General Help": what each key does.
void ShowHotKeyHelp();

}  // namespace setup
