#pragma once

#include <optional>
#include <span>

#include "platform/bytes.h"
#include "platform/guid.h"
#include "platform/text.h"

// The firmware's variable store format, in which `StdDefaults` and `MfgDefaults` hold whole
// default variables: records from the start of the image, a table of GUIDs from its end.
namespace engine {

inline constexpr Guid kDefaultStoreGuid{"4599D26F-1A11-49B8-B91F-858745CFF824"};
inline constexpr const char16_t* kStandardStoreName = u"StdDefaults";
inline constexpr const char16_t* kManufacturingStoreName = u"MfgDefaults";

// The latest version of a variable, as a view into `image`. Damaged records are passed over.
std::optional<Bytes> FindNvarVariable(Bytes image, TextView name, const Guid& guid);

struct NvarVariable {
  Text name;
  Guid guid;
  ByteVector value;
};

// An image with one checksummed record for each variable.
ByteVector BuildNvarStore(std::span<const NvarVariable> variables);

}  // namespace engine
