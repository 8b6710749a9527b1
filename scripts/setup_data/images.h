#pragma once

#include "platform/result.h"
#include "scripts/setup_data/description.h"

namespace setup_data {

struct Images {
  // The contents of the freeform section: its subtype GUID, then the setup data.
  ByteVector section;
  // The values of StdDefaults and MfgDefaults.
  ByteVector standard_defaults;
  ByteVector manufacturing_defaults;
};

// Runs the engine's own parser over the formsets. Fails when it rejects one.
Result<Images> BuildImages(const Description& description);

}  // namespace setup_data
