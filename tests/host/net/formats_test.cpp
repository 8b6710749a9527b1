#include "net/ascii.h"
#include "net/debug_print.h"
#include "net/dns/dns_query.h"
#include "net/download/largest_archive.h"
#include "net/download/update_index.h"
#include "net/http/chunked_body.h"
#include "net/http/http_message.h"
#include "platform/byte_writer.h"
#include "tests/host/net/network_fixture.h"

namespace net {
namespace {

using fake::IndexGroup;
using testing::HasSubstr;
using FormatsTest = NetworkTest;

TEST_F(FormatsTest, ALogLineThatFillsItsBufferEndsWithAMarker) {
  NetDebugPrint("%a", std::string(2006, 'x'));
  EXPECT_EQ(std::exchange(Log(), {}), std::string(2006, 'x'));
  NetDebugPrint("%a", std::string(2007, 'x'));
  EXPECT_EQ(Log(), std::string(1978, 'x') + "... DEBUG BUFFER OVERFLOW!!!\n");
}

TEST_F(FormatsTest, APeersTextMakesUpNoLogLine) {
  // A server's header and an archive's member name may carry line breaks of their own.
  IgnoreStatus(
      HttpResponseHeader::Parse("HTTP/1.1 200 OK\r\nX: a\ndownload received\r\n\r\n").status(),
      "only the log is judged");
  EXPECT_THAT(Log(), HasSubstr("\nHTTP/1.1 200 OK\nX: a?download received\n\n"));
  EXPECT_EQ(PrintableLines("a\r\nb\rc\x7f\r\n"), "a\nb?c?\n");
}

TEST_F(FormatsTest, DottedQuads) {
  EXPECT_EQ(ParseIpv4Address("\t10.0.0.1 x"), (efi::Ipv4Address{10, 0, 0, 1}));
  for (const char* bad :
       {"192.168.0.256", "1.2.3", "1.2.3.4.", "1.2.3.4.5", "1..3.4", "1.2.3.4x"}) {
    EXPECT_EQ(ParseIpv4Address(bad), std::nullopt) << bad;
  }
}

// Only a subnet that has more than two addresses gives up its first and its last; a /31, a /32
// and a point-to-point link have a host's at every address.
TEST_F(FormatsTest, TheEndsOfAStationsSubnetAreNoHosts) {
  constexpr efi::Ipv4Address kSlash24{255, 255, 255, 0};
  constexpr efi::Ipv4Address kSlash30{255, 255, 255, 252};
  constexpr efi::Ipv4Address kSlash31{255, 255, 255, 254};
  const struct {
    StationAddress station;
    efi::Ipv4Address server;
    bool station_is_a_host;
    bool server_is_a_host;
  } cases[] = {
      {{{192, 168, 1, 0}, kSlash24}, {192, 168, 2, 0}, false, true},
      {{{192, 168, 1, 255}, kSlash24}, {192, 168, 1, 0}, false, false},
      {{{10, 0, 0, 2}, kSlash30}, {10, 0, 0, 3}, true, false},
      {{{10, 0, 0, 0}, kSlash31}, {10, 0, 0, 1}, true, true},
      {{{10, 0, 0, 1}, kSlash31}, {10, 0, 0, 1}, true, false},
      {{{10, 0, 0, 255}, kPointToPointMask}, {10, 0, 0, 0}, true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsHostAddress(c.station), c.station_is_a_host) << &c - cases;
    EXPECT_EQ(IsHostAddress(c.server, c.station), c.server_is_a_host) << &c - cases;
  }
}

TEST_F(FormatsTest, DnsQueriesAndAnswers) {
  const DnsQuery query = *DnsQuery::For("a.b", 0x1234);
  EXPECT_EQ(ToVector(query.datagram()),
            Hex("1234 0100 0001 0000 0000 0000 01'a'01'b'00 0001 0001"));
  EXPECT_FALSE(DnsQuery::For(std::string(32, 'a') + ".b", 1));

  const std::string question = "0000 0000 01'a'01'b'00 0001 0001";
  const std::string start = "1234 8180 0001 0002" + question;
  const std::string address = "0001 0001 0000003c 0004 01020304";
  const std::string one = " 0001 0001" + question + "c00c" + address;
  // The answer that gives one address.
  const auto answering = [&one](const std::string& record_data) {
    return "1234 8180" + one.substr(0, one.size() - 8) + record_data;
  };
  using enum DnsRefusal;
  const std::pair<std::string, DnsRefusal> cases[] = {
      {start + "c00c 0005 0001 0000003c 0002 c00c  01'w'c00c" + address, None},
      {"1235 8180" + one, OtherTransaction},
      {"2234 8180" + one, OtherTransaction},
      {"1234 0180" + one, NotAResponse},
      {"1234 0100" + one, NotAResponse},
      {"1234 8180 0002 0001" + question + "c00c" + address, OtherQuestionCount},
      {"1234 8180 0001 0001 0000 0000 01'a'01'c'00 0001 0001", OtherQuestion},
      {"1234", OtherTransaction},
      {"1234 8180 0001 0001 0000 0000 01'a'01'b'00 001c 0001", OtherQuestionKind},
      {"1234 8100" + one, NoRecursion},
      {"1234 8183" + one, ErrorCode},
      {"1234 8182" + one, ErrorCode},
      {"1234 8180 0001 0000" + question, NoAddress},
      {start + "c00c 0001 0001 0000003c 0006 010203040506", NoAddress},
      {start + "c00c 0001 0001 0000003c 0004 0102", NoAddress},
      // Addresses that no server has: none at all, broadcast, loopback, multicast.
      {start + "c00c 0001 0001 0000003c 0004 7f000001 c00c" + address, None},
      {answering("00000000"), NoHostAddress},
      {answering("ffffffff"), NoHostAddress},
      {answering("7f0a0b0c"), NoHostAddress},
      {answering("e0000001"), NoHostAddress},
      {answering("effffffa"), NoHostAddress},
      // The rest of 0.0.0.0/8, the reserved block, and the station's own, network and broadcast
      // addresses; another subnet's are not known to be either.
      {answering("00010203"), NoHostAddress},
      {answering("f0000001"), NoHostAddress},
      {answering("fffffffe"), NoHostAddress},
      {answering("c0a80132"), NoHostAddress},
      {answering("c0a80100"), NoHostAddress},
      {answering("c0a801ff"), NoHostAddress},
      {answering("c0a802ff"), None},
      {answering("dfffffff"), None},
  };
  const StationAddress station{{192, 168, 1, 50}, {255, 255, 255, 0}};
  for (const auto& [answer, refusal] : cases) {
    const DnsReply reply = query.Read(Hex(answer), station);
    EXPECT_EQ(reply.refusal, refusal) << answer;
    EXPECT_EQ(reply.AnswersAnotherQuery(), refusal >= OtherTransaction && refusal < NoRecursion);
  }
  for (const size_t passing : {0, 15}) {
    EXPECT_EQ(query.Read(Hex(cases[passing].first), station).address,
              (efi::Ipv4Address{1, 2, 3, 4}));
  }
}

TEST_F(FormatsTest, NoPathCanAlterTheRequest) {
  EXPECT_TRUE(BuildGetRequest("host", std::string(127, '/')));
  EXPECT_FALSE(BuildGetRequest("host", std::string(128, '/')));
  EXPECT_FALSE(BuildGetRequest("host", "/a\rCookie: x"));
}

// However the pieces are cut, the data comes out whole and nothing after the trailer is taken.
TEST_F(FormatsTest, ChunksDecodeInPlaceFromPiecesOfAnySize) {
  const std::string text = "3\r\nabc\r\n10;x=1\r\n0123456789abcdef\r\n0\r\nA: b\r\n\r\nnext";
  for (size_t piece = 1; piece <= text.size(); ++piece) {
    SCOPED_TRACE(piece);
    ByteVector bytes(text.begin(), text.end());
    ChunkedBody chunks;
    std::string data;
    for (size_t start = 0; start < bytes.size() && !chunks.complete(); start += piece) {
      const MutableBytes part =
          MutableBytes(bytes).subspan(start).first(std::min(piece, bytes.size() - start));
      const Result<size_t> count = chunks.Decode(part);
      ASSERT_OK(count.status());
      data += AsText(part.first(*count));
    }
    EXPECT_TRUE(chunks.complete());
    EXPECT_EQ(data, "abc0123456789abcdef");
  }
}

TEST_F(FormatsTest, TheIndexNamesItsEarliestHighestCompleteGroup) {
  struct Case {
    std::string text;
    size_t count;
    uint64_t version;
    TextView folder, name;
  };
  std::string many;
  for (int i = 1; i <= 21; ++i) many += IndexGroup(std::to_string(i), "/d/f");
  const std::string first = IndexGroup("100", "x/one/a.zip");
  const Case cases[] = {
      {"", 0, 315, u"", u""},
      {first + "noise" + IndexGroup("300", "\\p\\q\\b.zip") + IndexGroup("300", "/r/c.zip"), 3, 300,
       u"\\p\\q", u"b.zip"},
      {many, 20, 20, u"/d", u"f"},
      {IndexGroup("900", "nowhere") + first + IndexGroup("5", "\\x\\y"), 2, 100, u"/one", u"a.zip"},
      {"<version>900\r\n" + first + IndexGroup("901", "/folder/"), 1, 100, u"/one", u"a.zip"},
      {"<version>7\n<release-date>1/2/2021\n<path>/bare.zip", 1, 7, u"", u"bare.zip"},
  };
  for (const Case& expected : cases) {
    const auto [newest, count] = ReadUpdateIndex(expected.text);
    EXPECT_EQ(std::tie(count, newest.version, newest.folder, newest.name),
              std::tie(expected.count, expected.version, expected.folder, expected.name))
        << expected.text;
  }
  const IndexRecord newest =
      ReadUpdateIndex(first + "<version>200\n<release-date>9/9/2030\n<path>/new").newest;
  EXPECT_EQ(std::tie(newest.version, newest.day, newest.month, newest.year),
            std::tuple(200u, 1, 2, 21));
}

TEST_F(FormatsTest, ArchivesAreCheckedAndNameOnlyAFile) {
  const ByteVector contents(5000, 'c');
  const std::pair<std::string, Text> names[] = {
      {"\\EFI\\BOOT\\BOOTX64.EFI", u"BOOTX64.EFI"},
      {"a/VELLUM-KA9-ONE-ORVO-1002.CAP", u"VELLUM-KA9-ONE-ORVO-1002.CAP"},
      {"a/..", u""},
      {std::string(300, 'n'), Text(127, u'n')},
  };
  for (const auto& [stored, name] : names) {
    const Result<ZipMember> member = UnzipRom(ElementBytes(fake::Zip(stored, contents)));
    ASSERT_OK(member);
    EXPECT_EQ(member->file_name, name);
    EXPECT_TRUE(SameBytes(member->contents, contents));
  }

  // The CRC, both sizes, the lengths of name and extra field, and the data.
  // A member larger than any update file is refused as such, before anything is allocated.
  constexpr auto kTooLarge = static_cast<uint32_t>(kLargestUpdateFile + 1);
  const std::tuple<size_t, uint32_t, Status> damages[] = {
      {14, 1, Status::CrcError},    {18, 1 << 30, Status::CrcError},
      {18, 4, Status::CrcError},    {22, 0, Status::CrcError},
      {22, 4999, Status::CrcError}, {26, ~0u, Status::CrcError},
      {34, ~0u, Status::CrcError},  {22, kTooLarge, kZipMemberTooLarge},
      {22, ~0u, kZipMemberTooLarge}};
  for (const auto& [offset, value, status] : damages) {
    ByteVector archive = ToVector(ElementBytes(fake::Zip("A", contents)));
    WriteAt(archive, offset, value);
    EXPECT_EQ(UnzipRom(archive).status(), status) << offset << " " << value;
  }
  EXPECT_EQ(UnzipRom(ByteVector(64)).status(), Status::CrcError);

  // Data that inflates past the longest update file is too large whatever the member declares;
  // data that only passes its own declared size is a broken archive, and the longest file is taken.
  const std::tuple<size_t, uint32_t, Status> inflated[] = {
      {kLargestUpdateFile + 1, 5000, kZipMemberTooLarge},
      {kLargestUpdateFile + 1, static_cast<uint32_t>(kLargestUpdateFile), kZipMemberTooLarge},
      {kLargestUpdateFile, 5000, Status::CrcError},
      {kLargestUpdateFile, static_cast<uint32_t>(kLargestUpdateFile), Status::Success}};
  for (const auto& [size, declared, status] : inflated) {
    ByteVector archive = ToVector(ElementBytes(fake::Zip("A", ByteVector(size))));
    WriteAt(archive, 22, declared);
    EXPECT_EQ(UnzipRom(archive).status(), status) << size << " " << declared;
  }
}

}  // namespace
}  // namespace net
