#pragma once

#include "platform/text.h"

namespace net {

// Writes the image into the root of every volume on a USB controller of the root bus, under a
// capsule's name ("....CAP", no folder). An older file of the name is replaced only when it is a
// capsule, and only once the new one is whole. Failures are only logged.
void CopyFileToUsb(TextView name, Bytes contents);

}  // namespace net
