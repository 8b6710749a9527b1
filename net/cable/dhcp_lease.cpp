/*
 * Obtains an IPv4 lease through the firmware's DHCP service. A child of the service is created and
 * asked for its state; a lease already bound is read at once, otherwise the exchange is
 * configured, started and waited for. Either way the lease passes the same address check, and a
 * failure in negotiating or reading stops the exchange.
 */
#include "net/cable/dhcp_lease.h"

#include "net/debug_print.h"
#include "net/host_address.h"
#include "net/stack/completion.h"
#include "net/stack/service_child.h"
#include "platform/efi/dhcp4.h"

namespace net {
namespace {

using Dhcp4 = efi::Dhcp4Protocol;

constexpr Duration kTimeLimit = Seconds(10);
constexpr Duration kPause = Milliseconds(500);

enum Option : uint8_t { kSubnetMask = 1, kRouter = 3, kNameServer = 6, kParameterRequests = 55 };
// Laid out as sent: the option code, the length 3, then the three codes asked for.
constexpr uint8_t kParameterRequestList[] = {kParameterRequests, 3, kSubnetMask, kRouter,
                                             kNameServer};

constexpr ChildLog kChildLog{
    .not_located = "DHCP service not found = %r\n",
    .not_created = "DHCP child not created = %r\n",
    .not_opened = "DHCP child not opened = %r\n",
};

Status Negotiate(const ServiceChild<Dhcp4>& dhcp, efi::Dhcp4ConfigData config,
                 Completion& completion) {
  const uint8_t* const options[] = {kParameterRequestList};
  config.OptionCount = std::size(options);
  // This points at a local array, so the configuration must not be kept past this function.
  config.OptionList = options;
  RETURN_IF_ERROR(
      LogFailure("DHCP configuration refused = %r\n", dhcp.Call(&Dhcp4::Configure, &config)));

  const Result<efi::CompletionToken> token = completion.Arm();
  RETURN_IF_ERROR(LogFailure("DHCP event not created = %r\n", token.status()));
  // Given an event, Start returns at once and the exchange goes on in the background, so the wait
  // below is what limits it.
  RETURN_IF_ERROR(LogFailure("DHCP start refused = %r\n", dhcp.Call(&Dhcp4::Start, token->Event)));
  return LogFailure("DHCP lease not obtained = %r\n",
                    completion.Wait(kTimeLimit, [] { Stall(kPause); }));
}

Result<DhcpLease> ReadLease(const ServiceChild<Dhcp4>& dhcp) {
  efi::Dhcp4ModeData mode{};
  RETURN_IF_ERROR(dhcp.Call(&Dhcp4::GetModeData, &mode));
  // The event says that the exchange ended, not that it succeeded, so the state decides.
  if (mode.State != efi::Dhcp4State::Bound) return Status::NoMapping;
  NetDebugPrint("DHCP lease obtained, address, mask and router:\n");
  for (const efi::Ipv4Address& shown : {mode.ClientAddress, mode.SubnetMask, mode.RouterAddress}) {
    LogAddress("    %d.%d.%d.%d\n", shown);
  }
  if (!IsHostAddress(StationAddress{mode.ClientAddress, mode.SubnetMask})) {
    LogAddress("DHCP lease refused, no host's address = %d.%d.%d.%d\n", mode.ClientAddress);
    return Status::NoMapping;
  }
  return DhcpLease{mode.ClientAddress, mode.SubnetMask, mode.RouterAddress};
}

}  // namespace

Result<DhcpLease> ObtainLease(efi::Handle controller) {
  // Declared before the child, so it is destroyed after it: Start hands its event to the driver.
  Completion completion;
  ServiceChild<Dhcp4> dhcp(kChildLog);
  RETURN_IF_ERROR(dhcp.Create(controller));

  efi::Dhcp4ModeData mode{};
  RETURN_IF_ERROR(dhcp.Call(&Dhcp4::GetModeData, &mode));
  const bool held = mode.State == efi::Dhcp4State::Bound;
  if (held) NetDebugPrint("DHCP lease held already\n");
  const Status status = held ? Status::Success : Negotiate(dhcp, mode.ConfigData, completion);
  const Result<DhcpLease> lease = IsOk(status) ? ReadLease(dhcp) : status;
  // The exchange belongs to the controller, so it would outlive the child and block the next try.
  if (!lease) ReleaseQuietly(dhcp.Call(&Dhcp4::Stop));
  return lease;
}

}  // namespace net
