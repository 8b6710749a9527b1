#include "net/http/http_message.h"
#include "net/http/http_session.h"
#include "tests/host/net/network_fixture.h"

namespace net {
namespace {

using Controller = fake::NetworkController;

class ClientTest : public NetworkTest {
 protected:
  Status Lease() { return cable_.Start(&cable_, controller_.handle(), &address_); }

  Status LookUp() {
    client_.SetDnsAddresses(fake::Internet::kFallbackDns, address_.StationAddress);
    DnsSession* session = nullptr;
    RETURN_IF_ERROR(dns_.DNSInit(&dns_, &session, &address_.SubnetMask));
    RETURN_IF_ERROR(dns_.DNSConnect(&dns_, controller_.handle(), &address_, session));
    return dns_.GetIdxIPbyName(&dns_, session);
  }

  void Connect() {
    ASSERT_OK(Lease());
    ASSERT_OK(LookUp());
    ASSERT_OK(
        http_.HTTPInit(&http_, &download_.Session, &address_.StationAddress, &address_.SubnetMask));
    ASSERT_OK(http_.HTTPConnect(&http_, controller_.handle(), &address_, download_.Session));
  }

  Status Download(bool unzip) {
    void* rom = nullptr;
    size_t size = 0;
    return download_.Download_File(&download_, "host", "/file", unzip, true, &rom, &size);
  }

  // As another driver would find them.
  OrvoCable& cable_ = *LocateProtocol<OrvoCable>();
  OrvoDns& dns_ = *LocateProtocol<OrvoDns>();
  OrvoHttp& http_ = *LocateProtocol<OrvoHttp>();
  OrvoDownload& download_ = *LocateProtocol<OrvoDownload>();
  efi::Ip4IpConfigData address_{};
};

TEST_F(ClientTest, AFailedLeaseLeavesNothingBehindAndABoundOneIsReused) {
  controller_.dhcp_outcome.reset();
  const Duration start = scheduler().now();
  EXPECT_EQ(Lease(), Status::Timeout);
  EXPECT_THAT(Since(start), testing::AllOf(testing::Ge(Seconds(10)), testing::Le(Seconds(11))));
  controller_.dhcp_outcome = efi::Dhcp4State::Init;
  EXPECT_TRUE(IsError(Lease()));
  EXPECT_EQ(address_.RouteTableSize, 0u);

  controller_.dhcp_outcome = efi::Dhcp4State::Bound;
  ASSERT_OK(Lease());
  EXPECT_EQ(std::exchange(controller_.dhcp_options, {}), Hex("37 03 01 03 06"));
  ASSERT_OK(Lease());
  EXPECT_TRUE(controller_.dhcp_options.empty());
  EXPECT_EQ(address_.StationAddress, Controller::kLeasedAddress);
  EXPECT_EQ(address_.RouteTable->GatewayAddress, Controller::kRouter);
  EXPECT_EQ(controller_.child_count(), 0u);
}

TEST_F(ClientTest, LookUpsRecoverFromSilenceAndRefusal) {
  ASSERT_OK(Lease());
  const auto servers = std::exchange(internet_.name_servers, {});
  EXPECT_EQ(LookUp(), Status::Timeout);
  internet_.name_servers = servers;
  internet_.knows_names = false;
  EXPECT_EQ(LookUp(), kDnsAnswerRefused);
  internet_.knows_names = true;
  EXPECT_OK(LookUp());
  EXPECT_EQ(controller_.child_count(), 1u);
}

TEST_F(ClientTest, ResponsesInEveryShape) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  const std::string header = ok + "Content-Length: 10\r\n\r\n";
  const std::pair<fake::Internet::Response, Status> cases[] = {
      {{{header + "0123456789"}}, Status::Success},
      {{{header, "01234", "56789 and more"}}, Status::Success},
      {{{"HT", "TP/1.1 200 OK\r\nContent-Le", "ngth: 10\r\n\r", "\n0123456789"}}, Status::Success},
      {{{"HTTP/1.1 301 Moved\r\nContent-Length: 10\r\n\r\n0123456789"}}, kHttpFailure},
      {{{ok + "\r\nContent-Length: 10\r\n\r\n0123456789"}}, kHttpFailure},
      {{{ok + "Content-Length: ten\r\n\r\n"}}, kHttpFailure},
      {{{ok + "Content-Length: 18446744073709551626\r\n\r\n0123456789"}}, kHttpFailure},
      {{{ok + "Content-Length: 18446744073709551615\r\n\r\n"}}, kHttpFailure},
      {{{ok + std::string(5000, 'x')}}, kHttpFailure},
      {{{"\r\n\r\n"}}, kHttpFailure},
      {{{header + "01234"}, true}, efi::kConnectionFin},
  };
  for (const auto& [response, status] : cases) {
    SCOPED_TRACE(response.segments[0].substr(0, 60));
    Connect();
    internet_.pages["/file"] = response;
    const Duration start = scheduler().now();
    ASSERT_OK(download_.Session->HTTP_GET("host", "/file"));
    const Result<Buffer> body = download_.Session->HTTP_RecieveFile();
    EXPECT_EQ(body.status(), status);
    EXPECT_TRUE(!body || SameBytes(*body, Hex("'0123456789'")));
    EXPECT_LT(Since(start), Seconds(1));
    EXPECT_OK(http_.Disconnect(&http_, download_.Session));
  }
}

TEST_F(ClientTest, ASilentServerIsGivenUpOn) {
  Connect();
  internet_.pages["/file"] = {{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n012"}};
  uint64_t length = 0;
  uint64_t received = 0;
  client_.on_receiving = [&] { download_.GetDownloadProgress(&download_, &length, &received); };
  const Duration start = scheduler().now();
  EXPECT_EQ(Download(false), kHttpFailure);
  EXPECT_EQ(Since(start).microseconds / 1'000'000, 30u);
  EXPECT_EQ(std::tie(length, received), std::tuple(10u, 3u));
  client_.on_receiving();
  EXPECT_EQ(length + received, 0u);
}

TEST_F(ClientTest, EveryUsbDriveGetsOneWholeFileInItsRoot) {
  const TextView loader = u"\\EFI\\BOOT\\BOOTX64.EFI";
  const ByteVector image(3000, 'i');
  AddDrive(fake::Drive::Bus::Usb).capacity = 100;
  fake::Drive& usb = AddDrive(fake::Drive::Bus::Usb);
  fake::Drive& disk = AddDrive(fake::Drive::Bus::Sata);
  usb.AddFile(loader, Hex("'loader'"));
  usb.AddFile(u"\\BOOTX64.EFI", ByteVector(9000));
  const std::string archive = fake::Zip(Narrow(loader), image);
  internet_.Publish("/file", archive);
  Connect();

  ASSERT_OK(Download(false));
  EXPECT_EQ(usb.File(u"\\Download.zip"), ToVector(ElementBytes(archive)));
  ASSERT_OK(Download(true));
  EXPECT_EQ(TextAt(download_.FileName), u"BOOTX64.EFI");
  EXPECT_EQ(usb.File(u"\\BOOTX64.EFI"), image);
  internet_.Publish("/file", fake::Zip("EFI", image));
  ASSERT_OK(Download(true));
  EXPECT_EQ(usb.File(loader), Hex("'loader'"));
  EXPECT_TRUE(disk.Files().empty());
  EXPECT_EQ(usb.open_files(), 0u);
}

}  // namespace
}  // namespace net
