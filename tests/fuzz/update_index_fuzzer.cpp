/*
 * Reads the input as an update index and aborts unless the newest entry has a name exactly when
 * groups were counted.
 */
#include <cstdlib>

#include "net/ascii.h"
#include "net/download/update_index.h"
#include "tests/fuzz/network_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProvideNetworkLog();
  const net::UpdateIndex index = net::ReadUpdateIndex(net::AsText({data, size}));
  if ((index.group_count == 0) != index.newest.name.empty()) std::abort();
  return 0;
}
