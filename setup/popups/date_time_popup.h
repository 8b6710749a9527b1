#pragma once

namespace setup {

void OpenDateTimePopup();

}  // namespace setup
