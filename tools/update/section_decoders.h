#pragma once

#include "tools/update/capsule_walker.h"

namespace tools {

// The running firmware's decoders, as far as they are known to be that.
SectionDecoders LocateSectionDecoders();

}  // namespace tools
