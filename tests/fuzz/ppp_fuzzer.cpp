// The input is a row of steps, each a PPPoE code, a 16-bit length and a payload, which reach a
// dialer with right addresses. Code 1 is a tick of its clock, and code 2 a whole frame as it
// stands.

#include <cstdlib>

#include "net/host_address.h"
#include "net/pppoe/pppoe_dialer.h"
#include "platform/byte_reader.h"
#include "tests/fuzz/network_fuzzing.h"

namespace {

enum Step : uint8_t { kTick = 1, kWholeFrame };

constexpr EthernetAddress kClient{2, 0, 0, 0, 0, 1};
constexpr EthernetAddress kServer{2, 0, 0, 0, 0, 2};
constexpr size_t kLargestFrame = 1514;

void CheckSize(const net::OutgoingFrame& frame) {
  if (frame.size() > kLargestFrame) std::abort();
}

bool GaveHostAddresses(const net::PppAddresses& addresses) {
  const net::StationAddress station{addresses.local, net::kPointToPointMask};
  return net::IsHostAddress(station) &&
         (IsAllZero(addresses.primary_dns) || net::IsHostAddress(addresses.primary_dns, station));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProvideNetworkLog();
  net::PppoeDialer dialer(kClient, {{'n'}, {'p'}}, CheckSize, [] { return 0x11223344; });
  dialer.discovery().Start();
  for (ByteReader reader({data, size}); !reader.AtEnd();) {
    const uint8_t step = reader.U8();
    const Bytes payload = reader.Take(reader.BigU16());
    if (step == kTick) {
      dialer.Tick();
    } else if (step == kWholeFrame) {
      net::LogFrame("Frame", payload);
      dialer.Receive(payload);
    } else {
      const uint16_t session = PppoeCode{step} == PppoeCode::Pado ? 0 : 1;
      dialer.Receive(net::BuildPppoeFrame({kClient, kServer, session}, PppoeCode{step}, {payload}));
    }
    if (dialer.HasSession()) dialer.link().Open();
    if (dialer.link().IsUp() && !GaveHostAddresses(dialer.link().addresses())) std::abort();
  }
  return 0;
}
