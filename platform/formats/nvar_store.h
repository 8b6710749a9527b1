#pragma once

#include <optional>
#include <span>

#include "platform/bytes.h"
#include "platform/guid.h"
#include "platform/text.h"
#include "platform/variables.h"

// The firmware's variable store format, in which `StdDefaults` and `MfgDefaults` hold whole
// default variables: records from the start of the image, a table of GUIDs from its end.

inline constexpr Guid kDefaultStoreGuid{"4599D26F-1A11-49B8-B91F-858745CFF824"};
inline constexpr VariableId kStandardStore{u"StdDefaults", kDefaultStoreGuid};
inline constexpr VariableId kManufacturingStore{u"MfgDefaults", kDefaultStoreGuid};

// The latest version of a variable, as a view into `image`. Damaged records are passed over.
std::optional<Bytes> NvarFindVariable(Bytes image, TextView name, const Guid& guid);

struct NvarVariable {
  Text name;
  Guid guid;
  ByteVector value;
};

// An image with one checksummed record for each variable.
ByteVector BuildNvarStore(std::span<const NvarVariable> variables);
