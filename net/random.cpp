#include "net/random.h"

#include "platform/services.h"

namespace net {

uint32_t NetRandom() {
  const efi::Time now = CurrentTime().value_or({});
  const uint32_t clock =
      uint32_t{UINT8_MAX - uint32_t{now.Hour}} << 24 | now.Day << 16 | now.Minute << 8 | now.Second;
  return clock ^ (now.Year << 7) ^ now.Nanosecond;
}

}  // namespace net
