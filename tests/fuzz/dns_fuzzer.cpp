#include <cstdlib>

#include "net/dns/dns_query.h"
#include "net/host_address.h"
#include "tests/fuzz/network_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProvideNetworkLog();
  const net::DnsReply reply = net::DnsQuery::For("a.b", 0x1234)->Read({data, size});
  if (reply.IsAccepted() && !net::IsHostAddress(reply.address)) std::abort();
  return 0;
}
