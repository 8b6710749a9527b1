#pragma once

#include "platform/efi/types.h"
#include "platform/text.h"

enum class WriteOutcome { Written, NotCreated, NotWritten };

// Writes the file under a draft name beside it, and gives up a file that has the path already only
// once the new one is whole on the drive. `path` counts from the volume's root.
WriteOutcome ReplaceFile(efi::Handle volume, TextView path, Bytes contents);
