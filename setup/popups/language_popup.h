#pragma once

namespace setup {

class PageNode;

// Opens below the button. The choice takes effect at once and outlasts a discard.
void OpenLanguagePopup(const PageNode& button);

}  // namespace setup
