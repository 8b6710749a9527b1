#include "net/ppp/ipcp.h"

#include "net/debug_print.h"
#include "net/host_address.h"
#include "platform/byte_reader.h"

namespace net {
namespace {

enum OptionType : uint8_t { kAddress = 3, kPrimaryDns = 129, kSecondaryDns = 131 };

struct AddressOption {
  OptionType type;
  efi::Ipv4Address PppAddresses::*address;
  std::string_view log_line;
};

constexpr AddressOption kOptions[] = {
    {kAddress, &PppAddresses::local, "PPPoE NCP_IP_ADDRESS IP = %d.%d.%d.%d\n"},
    {kPrimaryDns, &PppAddresses::primary_dns, "PPPoE NCP_PRIMARY_DNS_ADDRESS IP = %d.%d.%d.%d\n"},
    {kSecondaryDns, &PppAddresses::secondary_dns,
     "PPPoE NCP_SECONDARY_DNS_ADDRESS IP = %d.%d.%d.%d\n"},
};

const AddressOption* Find(uint8_t type) {
  for (const AddressOption& option : kOptions) {
    if (option.type == type) return &option;
  }
  return nullptr;
}

}  // namespace

Ipcp::Ipcp(PppOutput& output)
    : Negotiation(PppProtocol::Ipcp, output),
      requested_types_{kAddress, kPrimaryDns, kSecondaryDns} {}

std::optional<size_t> Ipcp::ValueSize(uint8_t type) const {
  return Find(type) ? std::optional(sizeof(efi::Ipv4Address)) : std::nullopt;
}

ByteVector Ipcp::OwnOptions() const {
  ByteVector options;
  for (const uint8_t type : requested_types_) {
    AppendOption(options, {type, addresses_.*Find(type)->address});
  }
  return options;
}

Negotiation::Objections Ipcp::CheckRequest(const PppOptions& options) {
  NetDebugPrint("IPCP request check\n");
  Objections objections;
  for (const PppOption& option : options) {
    const AddressOption* known = Find(option.type);
    if (known) LogAddress(known->log_line, *ReadAt<efi::Ipv4Address>(option.value));
    // The address in the peer's request is its own.
    if (option.type == kAddress) continue;
    if (known && !IsAllZero(option.value)) {
      TakeSuggestion(option);
    } else {
      AppendOption(objections.rejects, option);
    }
  }
  return objections;
}

void Ipcp::TakeSuggestion(const PppOption& option) {
  if (const AddressOption* known = Find(option.type)) {
    CopyBytes(addresses_.*known->address, option.value);
  }
}

bool Ipcp::GaveHostAddresses() const {
  // The link has no subnet: of the station, only its own address is no other host's.
  const StationAddress station{addresses_.local, kPointToPointMask};
  if (!IsHostAddress(station)) {
    LogAddress("IPCP address refused, no host's = %d.%d.%d.%d\n", addresses_.local);
    return false;
  }
  if (!IsAllZero(addresses_.primary_dns) && !IsHostAddress(addresses_.primary_dns, station)) {
    LogAddress("IPCP name server refused, no host's = %d.%d.%d.%d\n", addresses_.primary_dns);
    return false;
  }
  return true;
}

bool Ipcp::DropOption(uint8_t type) {
  NetDebugPrint("IPCP reject check\n");
  std::erase(requested_types_, type);
  return type != kAddress;
}

}  // namespace net
