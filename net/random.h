#pragma once

#include <cstdint>

namespace net {

// A number made from the real-time clock: good for telling exchanges apart, not for secrets.
uint32_t NetRandom();

}  // namespace net
