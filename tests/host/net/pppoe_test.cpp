#include "net/debug_print.h"
#include "platform/byte_writer.h"
#include "platform/services.h"
#include "tests/host/net/fake_concentrator.h"
#include "tests/host/net/network_fixture.h"

namespace net {
namespace {

using fake::Concentrator;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Frame = Concentrator::Frame;
using Login = Concentrator::Login;

bool Starts(const Frame& frame, std::string_view hex) {
  const ByteVector start = Hex(hex);
  return frame.payload.size() >= start.size() &&
         std::equal(start.begin(), start.end(), frame.payload.begin());
}

class PppoeTest : public NetworkTest {
 protected:
  Status Discover() {
    server_.received.clear();
    Log().clear();
    RETURN_IF_ERROR(pppoe_.Init(&pppoe_, controller_.handle(), &service_, &config_));
    return pppoe_.Discovery(&pppoe_, service_);
  }
  Status Dial() {
    RETURN_IF_ERROR(Discover());
    return pppoe_.Session(&pppoe_, service_, &local_, &dns_);
  }
  void Stop() {
    EXPECT_OK(pppoe_.Stop(&pppoe_, service_));
    EXPECT_EQ(controller_.child_count(), 0u);
  }

  std::vector<ByteVector> AnswersTo(const std::string& payload) {
    server_.received.clear();
    server_.SendPpp(Hex(payload));
    return server_.ReceivedPpp({});
  }

  // Sends a request's options back under another code.
  void Return(const Frame& request, uint8_t code, std::string_view options) {
    ByteWriter reply;
    reply.Append(Bytes(request.payload).first(2)).U8(code).U8(request.payload[3]);
    server_.SendPpp(reply.BigU16(4 + Hex(options).size()).Append(Hex(options)).bytes());
  }

  Concentrator server_{controller_};
  PppoeProtocol& pppoe_ = client_.pppoe();
  PppoeConfig config_{"user", "sesame"};
  PppoeService* service_ = nullptr;
  efi::Ipv4Address local_{};
  efi::Ipv4Address dns_{};

 private:
  void TearDown() override { Stop(); }
};

TEST_F(PppoeTest, LogsInEitherWayAndKeepsThePasswordOutOfTheLog) {
  server_.password = std::string(40, 'p');
  server_.password.copy(config_.LoginPassword, 40);
  for (const Login login : {Login::Pap, Login::Chap}) {
    server_.login = login;
    ASSERT_OK(Dial());
    EXPECT_EQ(server_.Received(PppoeCode::Padi)[0].payload,
              Hex("0101 0004 'BIOS' 0103 0004 01000000"));
    EXPECT_EQ(server_.Received(PppoeCode::Padr)[0].payload,
              Hex("0101 0004 'BIOS' 0103 0004 02000000 0104 0003 'yum'"));
    EXPECT_THAT(server_.ReceivedPpp(Hex("c021 01 01 000e 01 04 05d4 05 06")),
                ElementsAre(testing::SizeIs(16)));
    EXPECT_EQ(local_, Concentrator::kClientAddress);
    EXPECT_EQ(dns_, Concentrator::kNameServer);
    const PppoeSessionProtocol& published = *HandleProtocol<PppoeSessionProtocol>(ImageHandle());
    EXPECT_EQ(ToVector(AsBytes(published)),
              Hex("01 020000000001 0200000000ac 00 6488 11 00 1234 2100"));
    EXPECT_THAT(Log(), Not(testing::ContainsRegex("ppp|70 70")));
    EXPECT_EQ(pppoe_.Discovery(&pppoe_, service_), Status::AlreadyStarted);

    Stop();
    EXPECT_FALSE(published.Valid);
    EXPECT_EQ(server_.received.back().code, PppoeCode::Padt);
  }
}

TEST_F(PppoeTest, AWrongPasswordEndsInAPadt) {
  server_.password = "other";
  for (const auto& [login, line] :
       {std::pair(Login::Pap, "PAP_FAIL"), {Login::Chap, "CHAP_FAIL"}}) {
    server_.login = login;
    EXPECT_EQ(Dial(), Status::InvalidParameter);
    EXPECT_THAT(Log(), HasSubstr(line));
    Stop();
    EXPECT_EQ(server_.Received(PppoeCode::Padt).size(), 1u);
  }
}

TEST_F(PppoeTest, ALoginThatThePeerQuotesStaysOutOfTheLog) {
  server_.intercept = [&](const Frame& frame) {
    if (!Starts(frame, "c023 01")) return false;
    ByteWriter rejection;
    rejection.Append(Hex("c021 08 01")).BigU16(4 + frame.payload.size()).Append(frame.payload);
    server_.SendPpp(rejection.bytes());
    return true;
  };
  EXPECT_EQ(Dial(), Status::InvalidParameter);
  EXPECT_THAT(Log(), Not(HasSubstr("73 65 73 61 6")));
}

TEST_F(PppoeTest, ARenegotiationThatDiesOutWithdrawsTheSession) {
  ASSERT_OK(Dial());
  server_.intercept = [](const Frame&) { return true; };
  server_.SendPpp(Hex("c021 01 40 0004"));
  Stall(Seconds(40));
  EXPECT_FALSE(LocateProtocol<PppoeSessionProtocol>()->Valid);
}

TEST_F(PppoeTest, DiscoveryGivesUpAfterSixRequestsHalfASecondApart) {
  struct Case {
    PppoeCode request, reply;
    uint16_t session;
    const char* more_tags;
    std::string_view logged = "", not_logged = "";
    EthernetAddress from = fake::Concentrator::kAddress;
  };
  constexpr EthernetAddress kOtherConcentrator{2, 0, 0, 0, 0, 0xBD};
  const Case cases[] = {
      {PppoeCode::Padi, PppoeCode::Pado, 0, ""},
      {PppoeCode::Padi, PppoeCode::Pado, 5, "0102 0001 'a'"},
      {PppoeCode::Padi, PppoeCode::Pado, 0, "0102 0001 'a' 0103 0004 01000001"},
      {PppoeCode::Padi, PppoeCode::Pado, 0, "0102 0001 'a' 0203 0000"},
      {PppoeCode::Padi, PppoeCode::Pado, 0, "0102 0009 'a'"},
      {PppoeCode::Padr, PppoeCode::Pads, 0, "0103 0004 01000001", "wrong Host-Uniq"},
      {PppoeCode::Padr, PppoeCode::Pads, 9, "0202 0004 'full'", "", "ErrorType"},
      {PppoeCode::Padr, PppoeCode::Pads, 0, "0103 0010 00000000000000000000000000000000",
       "wrong length: 16\n"},
      {PppoeCode::Padr, PppoeCode::Pado, 0, "0102 0001 'b'"},
      {PppoeCode::Padr, PppoeCode::Pads, 0, "", "another concentrator", "", kOtherConcentrator},
      {PppoeCode::Padr, PppoeCode::Pads, 9, "", "another concentrator", "", kOtherConcentrator},
  };
  for (const Case& refused : cases) {
    SCOPED_TRACE(refused.more_tags);
    server_.intercept = [&](const Frame& frame) {
      if (frame.code != refused.request) return false;
      server_.Send(refused.reply, refused.session,
                   ByteWriter().Append(frame.payload).Append(Hex(refused.more_tags)).bytes(),
                   refused.from);
      return true;
    };
    Log().clear();
    EXPECT_EQ(Discover(), Status::Unsupported);
    EXPECT_THAT(Log(), HasSubstr(refused.logged));
    if (!refused.not_logged.empty()) {
      EXPECT_THAT(Log(), Not(HasSubstr(refused.not_logged)));
    }
    const std::vector<Frame> requests = server_.Received(refused.request);
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_NEAR(requests[5].time.microseconds - requests[0].time.microseconds, 2'500'000, 10'000);
    EXPECT_EQ(controller_.child_count(), 0u);
  }
}

// Session id 0 is how a concentrator says no, with or without a reason, and nothing is sent after
// it, least of all on session 0.
TEST_F(PppoeTest, ARefusedSessionEndsDiscoveryAtOnce) {
  const std::pair<const char*, const char*> refusals[] = {
      {"", "refused by the concentrator"},
      {"0202 0004 'full'", "ErrorType: AC-System-Error"},
      {"0101 0002 'tv' 0201 0000", "ErrorType: Service-Name-Error"},
  };
  for (const auto& [reason, logged] : refusals) {
    SCOPED_TRACE(reason);
    server_.intercept = [&](const Frame& frame) {
      if (frame.code != PppoeCode::Padr) return false;
      server_.Send(PppoeCode::Pads, 0,
                   ByteWriter().Append(frame.payload).Append(Hex(reason)).bytes());
      return true;
    };
    const Duration start = scheduler().now();
    EXPECT_EQ(Discover(), Status::Unsupported);
    EXPECT_LT(Since(start), Milliseconds(500));
    EXPECT_EQ(server_.Received(PppoeCode::Padr).size(), 1u);
    EXPECT_EQ(server_.received.size(), 2u) << "a frame followed the refusal";
    EXPECT_THAT(Log(), HasSubstr(logged));
    EXPECT_EQ(pppoe_.Session(&pppoe_, service_, &local_, &dns_), Status::NotReady);
  }
}

TEST_F(PppoeTest, ASessionForAnotherServiceIsHungUp) {
  server_.intercept = [&](const Frame& frame) {
    if (frame.code != PppoeCode::Padr) return false;
    server_.Send(PppoeCode::Pads, 77,
                 ByteWriter().Append(frame.payload).Append(Hex("0101 0004 't' 0d0a 'v'")).bytes());
    return true;
  };
  EXPECT_EQ(Discover(), Status::Unsupported);
  EXPECT_EQ(server_.Received(PppoeCode::Padt).at(0).session, 77);
  EXPECT_THAT(Log(), HasSubstr("ServiceName = t??v\n")) << "the peer's text breaks no line";
}

TEST_F(PppoeTest, ConnectsDespiteLossesObjectionsAndNoLogin) {
  server_.login = Login::None;
  server_.tells_name_servers = false;
  int lcp_requests = 0;
  server_.intercept = [&](const Frame& frame) {
    if (!Starts(frame, "c021 01")) return false;
    ++lcp_requests;
    if (lcp_requests == 2) server_.SendPpp(Hex("c021 04 01 0008 01 04 05d4"));  // For the lost one.
    if (lcp_requests == 2) Return(frame, 3, "01 04 0578");
    if (lcp_requests == 3) Return(frame, 4, "05 06 00000000");
    return lcp_requests <= 3;
  };
  ASSERT_OK(Dial());
  EXPECT_EQ(server_.ReceivedPpp(Hex("c021 01")).back(), Hex("c021 01 04 0008 01 04 0578"));
  EXPECT_EQ(server_.ReceivedPpp(Hex("8021 01")).back(), Hex("8021 01 07 000a 03 06 0a400064"));
  EXPECT_THAT(server_.ReceivedPpp(Hex("c023")), IsEmpty());
  EXPECT_THAT(AnswersTo("c223 01 07 0006 01 aa"), IsEmpty());
  EXPECT_EQ(local_, Concentrator::kClientAddress);
  EXPECT_TRUE(IsAllZero(dns_));
}

// An address for the client, or a name server, that no host can have: the session is neither
// published nor given to the caller.
TEST_F(PppoeTest, AddressesThatNoHostHasEndTheSession) {
  using Address = efi::Ipv4Address;
  const std::tuple<Address, Address, const char*> cases[] = {
      {{255, 255, 255, 255}, Concentrator::kNameServer, "IPCP address refused"},
      {{127, 0, 0, 1}, Concentrator::kNameServer, "IPCP address refused"},
      {{0, 0, 0, 0}, Concentrator::kNameServer, "IPCP address refused"},
      {Concentrator::kClientAddress, {127, 0, 0, 1}, "IPCP name server refused"},
      {Concentrator::kClientAddress, {224, 0, 0, 1}, "IPCP name server refused"},
  };
  for (const auto& [client, name_server, line] : cases) {
    server_.client_address = client;
    server_.name_server = name_server;
    local_ = dns_ = {};
    EXPECT_EQ(Dial(), Status::Unsupported) << line;
    EXPECT_THAT(Log(), testing::AllOf(HasSubstr(line), HasSubstr("IPCP_FAIL")));
    EXPECT_TRUE(IsAllZero(local_) && IsAllZero(dns_));
    const auto* published = HandleProtocol<PppoeSessionProtocol>(ImageHandle());
    EXPECT_TRUE(!published || !published->Valid);
    Stop();
  }
}

TEST_F(PppoeTest, EveryPhaseEndsOnSilenceAPadtOrATerminateRequest) {
  const std::function<void()> endings[] = {
      [] {},
      [&] { server_.Send(PppoeCode::Padt, Concentrator::kSession, {}); },
      [&] { server_.SendPpp(Hex("c021 05 09 0004")); },
  };
  const std::tuple<const char*, Status, const char*> phases[] = {
      {"c021 01", Status::Unsupported, "LCP_FAIL"},
      {"c023 01", Status::InvalidParameter, "PAP_FAIL"},
      {"8021 01", Status::Unsupported, "IPCP_FAIL"},
  };
  for (const auto& [request, status, line] : phases) {
    for (const auto& ending : endings) {
      server_.intercept = [&, start = request](const Frame& frame) {
        return Starts(frame, start) && (ending(), true);
      };
      EXPECT_EQ(Dial(), status);
      EXPECT_THAT(Log(), HasSubstr(line));
      EXPECT_EQ(server_.ReceivedPpp(Hex(request)).size(), &ending == endings ? 11u : 1u) << line;
      Stop();
    }
  }
}

TEST_F(PppoeTest, AnOpenLinkAnswersWithinTheFrameOrNotAtAll) {
  ASSERT_OK(Dial());
  const ByteVector request = server_.ReceivedPpp(Hex("c021 01"))[0];
  const std::string magic = Narrow(FormatEachByte(u"%02x", Bytes(request).last(4)));
  const std::pair<std::string, std::string> answered[] = {
      {"c021 09 21 000a 11223344 'hi' ffff", "c021 0a 21 000a" + magic + "'hi'"},
      {"80fd 01 22 0578 1a", "c021 08 22 000b 80fd 01 22 0578 1a"},
      {"c021 63 23 0005 ee", "c021 07 23 0009 63 23 0005 ee"},
  };
  for (const auto& [packet, answer] : answered) {
    EXPECT_THAT(AnswersTo(packet), ElementsAre(Hex(answer))) << packet;
  }
  for (const char* dropped : {"c021 09 24 0578 11223344", "c021 09 25 0006 1122",
                              "c021 01 26 0008 0100 0000", "c021 01 27 0007 0109 00",
                              "c021 01 28 0002", "8021 01 29 0008 0304 0a40", "0021 4500", "c0"}) {
    EXPECT_THAT(AnswersTo(dropped), IsEmpty()) << dropped;
  }
  EXPECT_EQ(AnswersTo("80fd" + std::string(2 * 1492, '0')).at(0).size(), 2u + 1492);

  const PppoeSessionProtocol& published = *LocateProtocol<PppoeSessionProtocol>();
  server_.Send(PppoeCode::Padt, Concentrator::kSession + 1, {});
  EXPECT_TRUE(published.Valid);
  server_.Send(PppoeCode::Padt, Concentrator::kSession, {});
  EXPECT_FALSE(published.Valid);
}

TEST_F(PppoeTest, ObjectsToWhatItCannotDo) {
  ASSERT_OK(Dial());
  const Bytes magic = Bytes(server_.received[2].payload).last(4);
  const std::string looped = Narrow(FormatEachByte(u"%02x", magic));
  server_.intercept = [](const Frame&) { return true; };
  const std::pair<std::string, std::string> cases[] = {
      {"8021 01 30 0010 03 06 0a400001 81 06 00000000", "8021 04 30 000a 81 06 00000000"},
      {"c021 01 31 000b 03 04 c227 0d 03 06", "c021 03 31 0008 03 04 c023"},
      {"c021 01 32 000b 0702 0802 0d 03 06", "c021 04 32 0007 0d 03 06"},
  };
  for (const auto& [request, answer] : cases) EXPECT_EQ(AnswersTo(request).back(), Hex(answer));
  const ByteVector nak = AnswersTo("c021 01 33 000a 05 06" + looped).back();
  EXPECT_EQ(ToVector(Bytes(nak).first(8)), Hex("c021 03 33 000a 05 06"));
  EXPECT_NE(ToVector(Bytes(nak).last(4)), Hex(looped));
}

}  // namespace
}  // namespace net
