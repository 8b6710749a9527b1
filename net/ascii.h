#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/efi/network.h"

// Reading the 8-bit texts that servers send.
namespace net {

std::string_view AsText(Bytes bytes);

// Drops the characters of the set from the front.
void SkipAny(std::string_view& text, std::string_view set);

// Takes the decimal number from the front; nothing without a digit, or when it overflows.
std::optional<uint64_t> TakeDecimal(std::string_view& text);

// Takes the text up to the separator, or all of it, and drops the separator.
std::string_view TakeUntil(std::string_view& text, char separator);

// For the log: each character outside printable ASCII becomes '?', so that a peer's text cannot
// break a line or make one up.
std::string Printable(std::string_view text);

// The same for a peer's text of CRLF-ended lines: each line on a log line of its own.
std::string PrintableLines(std::string_view text);

// A dotted quad, which may have white space before it and anything after further white space.
std::optional<efi::Ipv4Address> ParseIpv4Address(std::string_view text);

}  // namespace net
