#pragma once

#include <optional>

#include "platform/bytes.h"
#include "platform/protocols/pppoe_data.h"

// Carrying IPv4 in a PPPoE session. All take and give whole Ethernet frames. In both directions a
// TCP connection request is made to announce no larger segments than the session can carry.
namespace board {

// Nothing when the packet is too large for the session.
std::optional<ByteVector> WrapIpv4(const PppoeSessionProtocol& session, Bytes frame);

// Turns one of the session's IPv4 frames into a plain one, in place, and leaves any other alone.
// Returns the frame's size afterwards.
size_t UnwrapIpv4(const PppoeSessionProtocol& session, MutableBytes frame);

// The answer to an ARP request: every address is reached through the concentrator.
std::optional<ByteVector> AnswerArp(const PppoeSessionProtocol& session, Bytes frame);

}  // namespace board
