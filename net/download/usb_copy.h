#pragma once

#include "platform/text.h"

namespace net {

// Writes the file into the root of every volume on a USB controller of the root bus, in place of
// one of that name. Failures are only logged.
void CopyFileToUSB(const Text& name, Bytes contents);

}  // namespace net
