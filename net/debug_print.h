#pragma once

#include "platform/efi/network.h"
#include "platform/format.h"

namespace net {

Status ReportDebugText(std::string_view format, std::span<const FormatArgument> arguments);

// The client's log: each line goes to the status code listener as a debug code with a text. Takes
// the directives of FormatWideString. Never give it a password. A line that no listener takes
// has nowhere else to go, so its status is dropped here once for every caller.
//
// A line says what happened, to what, with the values: the protocol or the part first (DHCP,
// DNS, UDP, TCP, HTTP, PPPoE, LCP, IPCP, PAP, CHAP, Index, Download, Unzip, Copy), then the event
// in words, then the values after " = ", a status by name with %r: "TCP send status = %r". Older
// lines whose wording is fixed keep it, and so do the marker lines that journeys wait for.
template <typename... Arguments>
void NetDebugPrint(std::string_view format, const Arguments&... arguments) {
  IgnoreStatus(
      ReportDebugText(format, std::array<FormatArgument, sizeof...(Arguments)>{arguments...}),
      "a log line is never worth failing for");
}

// Logs the line if the status is an error; the line may show it with %r. Returns the status.
Status LogFailure(std::string_view format, Status status);

// The same, for a failure after which the caller goes on as before: the line is all it leaves.
inline void LogFailureAndGoOn(std::string_view format, Status status) {
  IgnoreStatus(LogFailure(format, status), "the line is logged; the caller goes on as before");
}

// For a line with "%d.%d.%d.%d".
void LogAddress(std::string_view format, const efi::Ipv4Address& address);

// The bytes, each in the format given, joined.
Text FormatEachByte(TextView format, Bytes bytes);

}  // namespace net
