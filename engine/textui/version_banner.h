#pragma once

#include "platform/text.h"

namespace textui {

// Fills a format's four hexadecimal fields (major, minor, build, year) from the firmware version
// protocol, or with the built-in version when there is none.
Text FormatVersionString(TextView format);

// Fills in the version line in every language.
void UpdateVersionStrings();

// Fills in the version line and the title line in every language.
void SetVersionBanner();

}  // namespace textui
