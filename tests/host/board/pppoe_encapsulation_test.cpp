/*
 * Checks how Ethernet frames are turned into PPPoE session frames and back, and how ARP requests
 * are answered on a link that has no ARP. Frames are written as hex and compared whole, so
 * addresses, lengths and checksums are all covered. The tests share one session, between the two
 * addresses below.
 */
#include "board/network/pppoe_encapsulation.h"

#include <gtest/gtest.h>

#include "platform/byte_reader.h"
#include "tests/host/net/hex.h"

namespace board {
namespace {

// The EtherType and the protocol are held with their bytes swapped: 6488 and 2100 here are 8864
// and 0021 in a frame.
const PppoeSessionProtocol kSession =
    *ReadAt<PppoeSessionProtocol>(Hex("01 020000000001 0200000000ac 00 6488 11 00 1234 2100"));
const std::string kToClient = "020000000001 0200000000ac";
const std::string kToServer = "0200000000ac 020000000001";

// A connection request whose checksum and options follow.
std::string Syn(const std::string& checksum, const std::string& options) {
  return "45 00 0030 0000 0000 40 06 0000 0a400064 c6336450 0400 0050 00000000 00000000 70 02 "
         "ffff" +
         checksum + "0000" + options;
}

// The segment size is cut from 0x05b4 (1460) to 0x05ac (1452), which is 1492 less 40 bytes of
// headers. The sum falls by 8, so its complement, the checksum, rises from 1000 to 1008. After a
// one-byte option the value straddles two words and the change is 0x0800. A smaller size stays,
// and an option of length 0 ends the search.
TEST(PppoeEncapsulationTest, CarriesPacketsBothWaysAndLimitsTheSegmentSize) {
  const std::pair<std::string, std::string> cases[] = {
      {Syn("1000", "0204 05b4 00000000"), Syn("1008", "0204 05ac 00000000")},
      {Syn("1000", "01 0204 05b4 000000"), Syn("1800", "01 0204 05ac 000000")},
      {Syn("1000", "0402 0204 0218 0000"), Syn("1000", "0402 0204 0218 0000")},
      {Syn("1000", "0800 0204 05b4 0000"), Syn("1000", "0800 0204 05b4 0000")},
  };
  // The length 0x0032 is the 48-byte packet plus 2 bytes of protocol.
  const std::string session = "8864 11 00 1234 0032 0021";
  for (const auto& [before, after] : cases) {
    EXPECT_EQ(WrapIpv4(kSession, Hex("ffffffffffff 020000000001 0800" + before)),
              Hex(kToServer + session + after));
    // Unwrapping works in place and returns the new length, which must leave out the padding.
    ByteVector frame = Hex(kToClient + session + before + "'padding'");
    frame.resize(UnwrapIpv4(kSession, frame));
    EXPECT_EQ(frame, Hex(kToClient + "0800" + after));
  }
  // PPPoE takes 8 of the 1500 bytes of an Ethernet payload, so 1492 is the largest packet.
  EXPECT_TRUE(WrapIpv4(kSession, ByteVector(14 + 1492)));
  EXPECT_FALSE(WrapIpv4(kSession, ByteVector(14 + 1493)));
}

TEST(PppoeEncapsulationTest, LeavesOtherFramesAlone) {
  // In turn: a protocol other than IPv4, another session, a length beyond the end of the frame,
  // and a length too short for the protocol field.
  for (const char* rest : {"8864 11 00 1234 0003 c021 09", "8864 11 00 1235 0003 0021 45",
                           "8864 11 00 1234 0578 0021 45", "8864 11 00 1234 0001 0021 45"}) {
    ByteVector frame = Hex(kToClient + rest);
    frame.resize(UnwrapIpv4(kSession, frame));
    EXPECT_EQ(frame, Hex(kToClient + rest));
  }
}

TEST(PppoeEncapsulationTest, AnswersArpForEveryoneButTheAsker) {
  const std::string request =
      "ffffffffffff 020000000001 0806 0001 0800 06 04 0001 020000000001 0a400064 000000000000";
  EXPECT_EQ(
      AnswerArp(kSession, Hex(request + "c6336450")),
      Hex(kToClient + "0806 0001 0800 06 04 0002 0200000000ac c6336450 020000000001 0a400064"));
  // A request for the asker's own address is a check for duplicates; an answer would report a
  // conflict.
  EXPECT_FALSE(AnswerArp(kSession, Hex(request + "0a400064")));
}

}  // namespace
}  // namespace board
