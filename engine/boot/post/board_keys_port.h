#pragma once

#include "platform/port.h"
#include "platform/protocols/key_code_input.h"
#include "platform/status.h"

namespace boot {

// What the boot flow runs in place of a normal boot after a board's own POST key.
using KeyAction = Status (*)();

// A board's claim on the POST keys that mean nothing else. The reference board claims none.
class BoardKeysPort {
 public:
  virtual ~BoardKeysPort() = default;

  // What the boot flow is to run for this key, or null to leave the key alone.
  virtual KeyAction ClaimPostKey(const KeyRecord& /*key*/) { return nullptr; }
};

inline BoardKeysPort& BoardKeys() { return PortOf<BoardKeysPort>(); }

}  // namespace boot
