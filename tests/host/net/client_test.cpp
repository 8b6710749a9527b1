/*
 * Tests the network stack through its installed protocols, against a simulated controller and
 * internet and by the scheduler's clock. Connect takes the steps in the order that the stack
 * needs: Lease fills address_, LookUp finds the server, and then the HTTP session is made and
 * connected. That session is kept in download_.Session, on which the downloads, the index and the
 * direct calls to Get and ReceiveFile all work. A test typically arranges a page in internet_,
 * runs a transfer, and checks its status, the time it took and the controller's child count, which
 * shows whether the connection was dropped.
 */
#include "net/download/update_index.h"
#include "net/http/http_message.h"
#include "net/http/http_session.h"
#include "platform/formats/update_capsule.h"
#include "tests/host/net/network_fixture.h"

namespace net {
namespace {

using Controller = fake::NetworkController;

class ClientTest : public NetworkTest {
 protected:
  Status Lease() { return cable_.Start(&cable_, controller_.handle(), &address_); }

  // Needs the lease before it, for the station address and the subnet mask in address_. Each call
  // makes a new DNS session, so a test can repeat it after changing how the name server behaves.
  Status LookUp() {
    client_.SetDnsAddresses(fake::Internet::kFallbackDns, address_.StationAddress);
    DnsSession* session = nullptr;
    RETURN_IF_ERROR(dns_.Init(&dns_, &session, &address_.SubnetMask));
    RETURN_IF_ERROR(dns_.Connect(&dns_, controller_.handle(), &address_, session));
    return dns_.GetIndexIpByName(&dns_, session);
  }

  void Connect() {
    ASSERT_OK(Lease());
    ASSERT_OK(LookUp());
    ASSERT_OK(
        http_.Init(&http_, &download_.Session, &address_.StationAddress, &address_.SubnetMask));
    ASSERT_OK(http_.Connect(&http_, controller_.handle(), &address_, download_.Session));
  }

  Status Download(bool unzip) {
    void* rom = nullptr;
    size_t size = 0;
    // The tests that use this judge the status, the progress or the copies on the drives, so the
    // image and its size are not handed on.
    return download_.DownloadFile(&download_, "host", "/file", unzip, true, &rom, &size);
  }

  // As another driver would find them.
  CableProtocol& cable_ = *LocateProtocol<CableProtocol>();
  DnsProtocol& dns_ = *LocateProtocol<DnsProtocol>();
  HttpProtocol& http_ = *LocateProtocol<HttpProtocol>();
  DownloadProtocol& download_ = *LocateProtocol<DownloadProtocol>();
  efi::Ip4IpConfigData address_{};
};

TEST_F(ClientTest, AFailedLeaseLeavesNothingBehindAndABoundOneIsReused) {
  // Without an outcome the server stays silent, and the lease must give up after ten seconds. The
  // Init outcome below is the other way to fail: an end of the exchange without a bound address.
  controller_.dhcp_outcome.reset();
  const Duration start = scheduler().now();
  EXPECT_EQ(Lease(), Status::Timeout);
  EXPECT_THAT(Since(start), testing::AllOf(testing::Ge(Seconds(10)), testing::Le(Seconds(11))));
  controller_.dhcp_outcome = efi::Dhcp4State::Init;
  EXPECT_TRUE(IsError(Lease()));
  EXPECT_EQ(address_.RouteTableSize, 0u);

  controller_.dhcp_outcome = efi::Dhcp4State::Bound;
  ASSERT_OK(Lease());
  // Taking the options out of the controller also clears them, so they stay empty below only if
  // the second Lease asks for nothing and reuses the bound one.
  EXPECT_EQ(std::exchange(controller_.dhcp_options, {}), Hex("37 03 01 03 06"));
  ASSERT_OK(Lease());
  EXPECT_TRUE(controller_.dhcp_options.empty());
  EXPECT_EQ(address_.StationAddress, Controller::kLeasedAddress);
  EXPECT_EQ(address_.RouteTable->GatewayAddress, Controller::kRouter);
  // The failed leases and the successful one have all given back the child they worked with.
  EXPECT_EQ(controller_.child_count(), 0u);
}

TEST_F(ClientTest, LookUpsRecoverFromSilenceAndRefusal) {
  ASSERT_OK(Lease());
  // With no name servers on the network, the queries go unanswered and the look-up times out. In
  // the next step a server does answer, but does not know the name, which has a status of its own.
  const auto servers = std::exchange(internet_.name_servers, {});
  EXPECT_EQ(LookUp(), Status::Timeout);
  internet_.name_servers = servers;
  internet_.knows_names = false;
  EXPECT_EQ(LookUp(), kDnsAnswerRefused);
  internet_.knows_names = true;
  EXPECT_OK(LookUp());
  // Three look-ups leave one child, so the failed ones did not leave theirs behind.
  EXPECT_EQ(controller_.child_count(), 1u);
}

// A caller that goes on after a refused look-up, which is no error, finds no server to reach: not
// the one of the look-up before.
TEST_F(ClientTest, ARefusedLookUpLeavesNoServerToConnectTo) {
  // Begins with a look-up and a connection that succeed, so that there is an earlier server
  // address which could wrongly be used again.
  Connect();
  ASSERT_EQ(internet_.connections, 1);
  const std::function<void()> refusals[] = {
      [&] { internet_.knows_names = false; },
      [&] {
        // What this returns is delivered in place of the answer. The address is in the last four
        // bytes, so the look-up gets a well-formed answer that points to the loopback address, and
        // must refuse it like an unknown name.
        internet_.tamper = [](const fake::Internet::Datagram& answer, Bytes) {
          fake::Internet::Datagram loopback = answer;
          CopyBytes(MutableBytes(loopback.bytes).last(4), Hex("7f000001"));
          return std::vector{loopback};
        };
      },
  };
  for (const auto& refuse : refusals) {
    refuse();
    EXPECT_EQ(LookUp(), kDnsAnswerRefused);
    ASSERT_OK(
        http_.Init(&http_, &download_.Session, &address_.StationAddress, &address_.SubnetMask));
    EXPECT_EQ(http_.Connect(&http_, controller_.handle(), &address_, download_.Session),
              Status::NotFound);
    EXPECT_EQ(internet_.connections, 1);
    // The one remote address is still that of the first connection: the refused steps did not even
    // try to reach another.
    EXPECT_THAT(controller_.tcp_remotes, testing::ElementsAre(fake::Internet::kWebServer));
    // Puts both switches back, so that the next refusal is tested by itself.
    internet_.knows_names = true;
    internet_.tamper = {};
  }
}

// Every way of framing the body that the protocol allows, and each refusal by its own reason. A
// response that is refused drops the connection, whose rest would be read as the next response.
TEST_F(ClientTest, ResponsesInEveryShape) {
  // The cases are put together from these pieces, and a good response carries the ten bytes
  // 0123456789 however they are framed. The string chunks begins with the blank line that ends the
  // header and stops after the last chunk's size line, so a case can add trailer fields or just
  // the final line break.
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  const std::string header = ok + "Content-Length: 10\r\n\r\n";
  const std::string chunked = ok + "Transfer-Encoding: chunked\r\n";
  const std::string chunks = "\r\n4\r\n0123\r\n6;name=\"value\"\r\n456789\r\n0\r\n";
  const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n";
  std::string nine_interim;
  for (int count = 0; count < 9; ++count) nine_interim += interim;
  // One interim answer fewer than the nine that are refused, so the two cases mark both sides of
  // the limit.
  const std::string eight_interim = nine_interim.substr(interim.size());
  // Segments arrive one by one, and cases split them inside names, line ends and chunk sizes,
  // where a parser has to wait for more. A true after them closes the connection early. Other
  // cases stand on both sides of a limit: chunk extensions of 250 and 300 characters, trailers of
  // 1000 and 1100. 18446744073709551626 is 2^64 + 10 and would wrap round to the right length of
  // 10; 18446744073709551615 still fits in 64 bits, but is too large for a body. The status 2OO is
  // written with letters.
  const std::pair<fake::Internet::Response, Status> cases[] = {
      {{{header + "0123456789"}}, Status::Success},
      {{{header, "01234", "56789 and more"}}, Status::Success},
      {{{"HT", "TP/1.1 200 OK\r\nContent-Le", "ngth: 10\r\n\r", "\n0123456789"}}, Status::Success},
      {{{ok + "content-LENGTH:10 \r\nContent-Length: 10\r\n\r\n0123456789"}}, Status::Success},
      {{{chunked + chunks + "\r\n"}}, Status::Success},
      {{{chunked + "\r\n4\r", "\n01", "23\r\n00", "6\r\n456789\r\n0\r\nExpires: 0\r\n\r", "\n"}},
       Status::Success},
      {{{ok + "Content-Length: 3\r\ntransfer-encoding:  Chunked\r\n" + chunks + "\r\n"}},
       Status::Success},
      {{{chunked + "\r\n00A\r\n0123456789\r\n0\r\n\r\n"}}, Status::Success},
      {{{chunked + "\r\n4;" + std::string(250, 'e') + "\r\n0123\r\n6\r\n456789\r\n0\r\n" +
         "X: " + std::string(1000, 't') + "\r\n\r\n"}},
       Status::Success},
      {{{interim + "HTTP/1.1 103 Early Hints\r\nLink: </a>\r\n\r\n" + header + "0123456789"}},
       Status::Success},
      {{{"HTTP/1.1 100 Cont", "inue\r\n\r", "\nHTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n",
         "0123456789"}},
       Status::Success},
      {{{eight_interim + header + "0123456789"}}, Status::Success},
      {{{nine_interim + header + "0123456789"}}, kHttpTooManyInterimAnswers},
      {{{interim + "HTTP/1.1 404 Not Found\r\nContent-Length: 10\r\n\r\n0123456789"}},
       kHttpFailure},
      {{{"HTTP/1.1 100 Continue\r\nX: " + std::string(4060, 'x') + "\r\n\r\n" + header}},
       kHttpHeaderTooLong},
      {{{"HTTP/1.1 301 Moved\r\nContent-Length: 10\r\n\r\n0123456789"}}, kHttpFailure},
      {{{"HTTP/1.1 2OO OK\r\nContent-Length: 10\r\n\r\n0123456789"}}, kHttpBadStatusLine},
      {{{"\r\n\r\n"}}, kHttpBadStatusLine},
      {{{ok + std::string(5000, 'x')}}, kHttpHeaderTooLong},
      {{{ok + "\r\nContent-Length: 10\r\n\r\n0123456789"}}, kHttpNoLength},
      {{{ok + "Server lab\r\n" + header.substr(ok.size()) + "0123456789"}}, kHttpBadField},
      {{{ok + "Server: lab\r\n more\r\n" + header.substr(ok.size()) + "0123456789"}},
       kHttpBadField},
      {{{ok + "Content-Length: ten\r\n\r\n"}}, kHttpBadLength},
      {{{ok + "Content-Length: 18446744073709551626\r\n\r\n0123456789"}}, kHttpBadLength},
      {{{ok + "Content-Length: 10\r\nContent-Length: 11\r\n\r\n0123456789"}},
       kHttpConflictingLengths},
      {{{ok + "Content-Length: 18446744073709551615\r\n\r\n"}}, kHttpBodyTooLarge},
      {{{ok + "Transfer-Encoding: gzip, chunked\r\n" + chunks + "\r\n"}}, kHttpUnknownCoding},
      {{{ok + "Transfer-Encoding: chunked, chunked\r\n" + chunks + "\r\n"}}, kHttpUnknownCoding},
      {{{chunked + "\r\n4\r\n0123456789\r\n"}}, kHttpBadChunk},
      {{{chunked + "\r\nA\n0123456789\r\n"}}, kHttpBadChunk},
      {{{chunked + "\r\n" + std::string(5000, '0')}}, kHttpBadChunk},
      {{{chunked + "\r\n4;" + std::string(300, 'e') + "\r\n0123\r\n0\r\n\r\n"}}, kHttpBadChunk},
      {{{chunked + chunks + "X: " + std::string(1100, 't') + "\r\n\r\n"}}, kHttpBadChunk},
      {{{header + "01234"}, true}, efi::kConnectionFin},
      {{{chunked + "\r\n4\r\n0123\r\n"}, true}, efi::kConnectionFin},
  };
  for (const auto& [response, status] : cases) {
    SCOPED_TRACE(response.segments[0].substr(0, 60));
    // Connects anew for each case, as a refused response has dropped the connection of the one
    // before.
    Connect();
    internet_.pages["/file"] = response;
    const size_t children = controller_.child_count();
    const Duration start = scheduler().now();
    ASSERT_OK(download_.Session->Get("host", "/file"));
    const Result<Buffer> body = download_.Session->ReceiveFile();
    EXPECT_EQ(body.status(), status);
    // On success the body must be exactly the ten bytes, without what followed them on the wire or
    // the framing between them.
    EXPECT_TRUE(!body || SameBytes(*body, Hex("'0123456789'")));
    // Shows that a refusal comes from what was read and not from waiting for more until a timeout.
    EXPECT_LT(Since(start), Seconds(1));
    // Counts as 0 or 1 in the subtraction below. After any other status, such as success or a
    // connection closed by the server, the child must still be there.
    const bool dropped = IsUnreadableAnswer(status) || status == kHttpBodyTooLarge;
    EXPECT_EQ(controller_.child_count(), children - dropped);
    IgnoreStatus(http_.Disconnect(&http_, download_.Session),
                 "the test judges the step by what follows");
  }
}

TEST_F(ClientTest, ASilentServerIsGivenUpOn) {
  Connect();
  // Promises ten bytes and sends three, then nothing more.
  internet_.pages["/file"] = {{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n012"}};
  uint64_t length = 0;
  uint64_t received = 0;
  const auto read_progress = [&] {
    IgnoreStatus(download_.GetDownloadProgress(&download_, &length, &received),
                 "the test judges the step by what follows");
  };
  const auto watching = client_.WatchReceiving({.on_receiving = read_progress});
  const Duration start = scheduler().now();
  EXPECT_EQ(Download(false), Status::Timeout);
  // The division drops fractions, so this accepts any time from 30 s up to just under 31 s.
  EXPECT_EQ(Since(start).microseconds / 1'000'000, 30u);
  // The values come from the last call of the callback during the download, when three of the ten
  // bytes had arrived.
  EXPECT_EQ(std::tie(length, received), std::tuple(10u, 3u));
  // Read again after the failure: a transfer that has ended must not go on reporting its progress.
  read_progress();
  EXPECT_EQ(length + received, 0u);
}

// However slowly it comes, a response has a minute, and a second more for each kilobyte of its
// body: one that keeps moving at that rate finishes, one that trickles, stops or sends mostly
// framing is given up, and the connection with it.
TEST_F(ClientTest, AResponseHasTimeInProportionToItsBody) {
  const std::string body(200 * 1024, 'b');
  std::string one_byte_chunks;
  // Each chunk takes six bytes on the wire for one byte of body. 400 of them make 2,400 bytes,
  // which is what the case below sends in a second.
  for (int count = 0; count < 400; ++count) one_byte_chunks += "1\r\nb\r\n";
  struct Case {
    const char* server;
    fake::Internet::Response response;
    Status status;
    uint64_t most_seconds;
  };
  // A response lists its segments, whether the connection closes after them, the pace, and a text
  // that is sent over and over. 204,800 bytes at 2,048 a second take 100 s, well within the 60 +
  // 200 s they earn. A byte every 29 s stays just inside the 30 s of silence after which a
  // transfer ends anyway, so only the limit on the whole response can stop it. One-byte chunks
  // earn 400 / 1024 of a second in each second, so their minute is used up after 60 / (1 - 0.39) =
  // 98.5 s.
  const Case cases[] = {
      {"2 KiB/s",
       {{"HTTP/1.1 200 OK\r\nContent-Length: 204800\r\n\r\n" + body},
        false,
        fake::Internet::Pace{2048, Seconds(1)}},
       Status::Success,
       100},
      {"a byte a second",
       {{"HTTP/1.1 200 OK\r\nContent-Length: 204800\r\n\r\n" + body},
        false,
        fake::Internet::Pace{1, Seconds(1)}},
       Status::Timeout,
       89},
      {"a byte every 29 s",
       {{"HTTP/1.1 200 OK\r\nContent-Length: 204800\r\n\r\n" + body},
        false,
        fake::Internet::Pace{1, Seconds(29)}},
       Status::Timeout,
       89},
      // 2,400 bytes a second on the wire, but only 400 of them the body's.
      {"one-byte chunks",
       {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"},
        false,
        fake::Internet::Pace{2400, Seconds(1)},
        one_byte_chunks},
       Status::Timeout,
       99},
      // Passed over, but they earn no time: the final header must come in the first minute.
      {"interim answers a byte a second",
       {{""}, false, fake::Internet::Pace{1, Seconds(1)}, "HTTP/1.1 100 Continue\r\n\r\n"},
       Status::Timeout,
       62},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.server);
    Connect();
    internet_.pages["/file"] = each.response;
    const size_t children = controller_.child_count();
    const Duration start = scheduler().now();
    EXPECT_EQ(Download(false), each.status);
    const uint64_t seconds = Since(start).microseconds / 1'000'000;
    // The lower bound holds for the failures too: however slow a server is, it gets its first
    // minute.
    EXPECT_THAT(seconds, testing::AllOf(testing::Ge(60u), testing::Le(each.most_seconds)));
    // A response that was given up takes its connection with it, since the rest of it could still
    // arrive.
    if (IsError(each.status)) {
      EXPECT_EQ(controller_.child_count(), children - 1);
    }
    IgnoreStatus(http_.Disconnect(&http_, download_.Session),
                 "the test judges the step by what follows");
  }
}

// A body that keeps coming faster than the slowest rate is taken, however long it takes; a slower
// one is given up once it has used the first minute and what its bytes have earned.
TEST_F(ClientTest, ASteadyBodyIsTakenAboveTheSlowestRateAndGivenUpBelowIt) {
  const std::string answer =
      "HTTP/1.1 200 OK\r\nContent-Length: 204800\r\n\r\n" + std::string(200 * 1024, 'b');
  struct Case {
    size_t bytes_per_second;
    Status status;
    uint64_t seconds_at_least;
    uint64_t seconds_at_most;
  };
  // 186 s at 1,100 bytes a second. At 700 it would take 293 s, but after 190 s it has earned only
  // the minute and the 130 s of the 133,000 bytes that have come.
  const Case cases[] = {{1100, Status::Success, 180, 200}, {700, Status::Timeout, 185, 195}};
  // A second is earned for each 1,024 bytes. At 1,100 bytes a second the time allowed grows faster
  // than the clock runs, so the body can take as long as it needs. At 700 it falls behind by 0.316
  // s in each second, which uses up the first minute after 60 / 0.316 = 190 s.
  for (const Case& each : cases) {
    SCOPED_TRACE(each.bytes_per_second);
    Connect();
    internet_.pages["/file"] = {
        {answer}, false, fake::Internet::Pace{each.bytes_per_second, Seconds(1)}};
    const Duration start = scheduler().now();
    EXPECT_EQ(Download(false), each.status);
    const uint64_t seconds = Since(start).microseconds / 1'000'000;
    EXPECT_THAT(seconds, testing::AllOf(testing::Ge(each.seconds_at_least),
                                        testing::Le(each.seconds_at_most)));
    IgnoreStatus(http_.Disconnect(&http_, download_.Session),
                 "the test judges the step by what follows");
  }
}

// An index is refused as soon as it is longer than any index can be, and it may be cancelled like
// a download; either leaves no index behind.
TEST_F(ClientTest, TheIndexIsBoundedAndWatchedLikeADownload) {
  const std::string group = fake::IndexGroup("1001", "/a/b.zip");
  // Pads one valid group with blanks to the exact size, so that only the length decides whether
  // the index is taken. The size must not be below that of the group, or the subtraction wraps.
  const auto index_of = [&](uint64_t size) {
    return group + std::string(size - group.size(), ' ');
  };
  bool cancel = false;
  const auto watching = client_.WatchReceiving({.cancelled = [&] { return cancel; }});
  // Each case arranges what the second fetch in the loop will meet. The first two stand on both
  // sides of the size limit.
  const std::pair<std::function<void()>, Status> cases[] = {
      {[&] { internet_.Publish("/index", index_of(kLargestIndex)); }, Status::Success},
      {[&] { internet_.Publish("/index", index_of(kLargestIndex + 1)); }, kHttpBodyTooLarge},
      // The longest index at 1,100 bytes a second comes in 28 s; at 300, it would take 103 s of
      // the 90 that it earns.
      {[&] {
         internet_.Publish("/index", index_of(kLargestIndex));
         internet_.pages["/index"].pace = fake::Internet::Pace{1100, Seconds(1)};
       },
       Status::Success},
      {[&] {
         internet_.Publish("/index", index_of(kLargestIndex));
         internet_.pages["/index"].pace = fake::Internet::Pace{300, Seconds(1)};
       },
       Status::Timeout},
      {[&] {
         // Sends chunks of 4,096 blanks without an end. No length is announced, so the limit has
         // to be applied to the bytes as they come in.
         internet_.pages["/index"] = {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"},
                                      false,
                                      std::nullopt,
                                      "1000\r\n" + std::string(0x1000, ' ') + "\r\n"};
       },
       kHttpBodyTooLarge},
      {[&] {
         internet_.Publish("/index", group);
         internet_.pages["/index"].pace = fake::Internet::Pace{1, Seconds(1)};
         // Already set when the fetch starts; the slow pace keeps the short index from arriving
         // before the watch is asked.
         cancel = true;
       },
       Status::Aborted},
  };
  for (const auto& [arrange, status] : cases) {
    SCOPED_TRACE(static_cast<uint64_t>(status));
    Connect();
    // A good index is fetched first, so that a failing second fetch has something to clear away.
    // Without it, a group count of 0 would prove nothing.
    internet_.Publish("/index", group);
    ASSERT_OK(http_.GetIndex(&http_, download_.Session, "host", "/index"));
    arrange();
    EXPECT_EQ(http_.GetIndex(&http_, download_.Session, "host", "/index"), status);
    EXPECT_EQ(download_.Session->index().group_count, IsOk(status) ? 1u : 0u);
    // Must be undone before the next round, whose first fetch would otherwise be cancelled as
    // well.
    cancel = false;
    IgnoreStatus(http_.Disconnect(&http_, download_.Session),
                 "the test judges the step by what follows");
  }
}

TEST_F(ClientTest, TheWatchEndsATransferAtOnce) {
  Connect();
  internet_.pages["/file"] = {{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n012"}};
  const size_t children = controller_.child_count();
  const Duration start = scheduler().now();
  // Asks to stop once two seconds have passed. The server has gone silent by then, so the end
  // before three seconds shows that the watch is also asked while nothing arrives, long before the
  // 30 s timeout.
  const auto watching =
      client_.WatchReceiving({.cancelled = [&] { return Since(start) > Seconds(2); }});
  EXPECT_EQ(Download(true), Status::Aborted);
  EXPECT_LT(Since(start), Seconds(3));
  EXPECT_EQ(controller_.child_count(), children - 1);
}

// The copy is only made once the caller has checked the image, and then under the caller's
// capsule name, never over a file that is no capsule, and whole or not at all.
TEST_F(ClientTest, AUsbCopyIsAWholeCapsuleUnderTheCallersName) {
  const ByteVector image(3000, 'i');
  ByteVector old_capsule(50, 'o');
  // The GUID at its start makes this file a capsule, which a copy may replace. NOTES.CAP below has
  // the right extension but not this start, and must be left alone.
  CopyBytes(old_capsule, AsBytes(UpdateCapsuleHeader::kGuid));
  constexpr TextView kName = u"\\A-ORVO-1002.CAP";
  fake::Drive& small = AddDrive(fake::Drive::Bus::Usb);
  // Too little room for the 3,000 bytes of the image, so the first copy to this drive has to fail.
  small.capacity = 1000;
  small.AddFile(kName, old_capsule);
  fake::Drive& usb = AddDrive(fake::Drive::Bus::Usb);
  usb.AddFile(u"\\NOTES.CAP", Hex("'notes'"));
  fake::Drive& disk = AddDrive(fake::Drive::Bus::Sata);
  internet_.Publish("/file", fake::Zip("NOTES.TXT", image));
  Connect();

  // Fetches the archive without unpacking it. The copy asked for next must write nothing, as the
  // file list below confirms.
  ASSERT_OK(Download(false));
  client_.CopyCheckedDownload(kName.substr(1));
  ASSERT_OK(Download(true));
  EXPECT_EQ(TextAt(download_.FileName), u"NOTES.TXT");
  // Neither the copy of the packed file nor the second download by itself has written anything to
  // the drive.
  EXPECT_THAT(usb.Files(), testing::ElementsAre(u"\\NOTES.CAP"));
  // In turn: a name with another extension, a file that exists and is no capsule, a path that
  // leads out of the directory, and an extension with no name before it.
  for (const TextView refused : {u"NOTES.TXT", u"NOTES.CAP", u"..\\A.CAP", u".CAP"}) {
    client_.CopyCheckedDownload(refused);
  }
  EXPECT_THAT(usb.Files(), testing::ElementsAre(u"\\NOTES.CAP"));
  EXPECT_EQ(usb.File(u"\\NOTES.CAP"), Hex("'notes'"));

  // The function takes a bare file name, while the drives list paths from the root, so the leading
  // backslash is cut off.
  client_.CopyCheckedDownload(kName.substr(1));
  EXPECT_EQ(usb.File(kName), image);
  EXPECT_THAT(small.Files(), testing::ElementsAre(kName));
  // The copy that did not fit has left the old capsule as it was, byte for byte, and no partial
  // file beside it.
  EXPECT_EQ(small.File(kName), old_capsule);
  EXPECT_TRUE(disk.Files().empty());
  // With enough room, the same call now replaces the old capsule; the download is still held and
  // need not be repeated.
  small.capacity = 1 << 20;
  client_.CopyCheckedDownload(kName.substr(1));
  EXPECT_EQ(small.File(kName), image);
  // Files must be closed on both drives, after the copy that failed as well as after those that
  // succeeded.
  EXPECT_EQ(usb.open_files() + small.open_files(), 0u);
}

}  // namespace
}  // namespace net
