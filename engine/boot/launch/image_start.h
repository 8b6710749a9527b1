#pragma once

#include "platform/bytes.h"
#include "platform/device_path.h"
#include "platform/status.h"

namespace boot {

enum class LaunchKind {
  Option,    // A failure is reported as a status code.
  Probe,     // A file that may well not be there.
  FastBoot,  // The board's fast-boot driver boots in place of the path.
};

// Every boot goes through here: announces it, prepares the drives and the screen, and starts the
// image or hands a legacy path to the compatibility support module.
Status LoadAndStartBootImage(const DevicePath& path, Bytes load_options, LaunchKind kind);

}  // namespace boot
