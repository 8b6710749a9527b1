#include <cstdlib>

#include "net/ascii.h"
#include "net/http/http_message.h"
#include "tests/fuzz/network_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProvideNetworkLog();
  const auto header = net::HttpResponseHeader::Parse(net::AsText({data, size}));
  if (header && header->size > size) std::abort();
  return 0;
}
