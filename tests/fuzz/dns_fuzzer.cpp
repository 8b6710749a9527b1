#include "net/dns/dns_query.h"
#include "tests/fuzz/network_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProvideNetworkLog();
  net::DnsQuery::For("a.b", 0x1234)->Read({data, size});
  return 0;
}
