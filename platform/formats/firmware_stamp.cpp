#include "platform/formats/firmware_stamp.h"

#include <cstdint>

#include "build_settings.h"

namespace {

// scripts/pack_flash.py finds it by its marker.
struct Stamp {
  char marker[16];
  uint32_t version;
};

const volatile Stamp kStamp{"$FirmwareStamp$", build_settings::kFirmwareVersion};

}  // namespace

unsigned FirmwareVersion() { return kStamp.version; }
