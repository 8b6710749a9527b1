#pragma once

#include <gmock/gmock.h>

#include "net/network_client.h"
#include "platform/efi/status_code_string.h"
#include "platform/singleton.h"
#include "tests/host/net/fake_controller.h"
#include "tests/host/net/hex.h"
#include "tests/host/platform/firmware_fixture.h"

// The network client on a machine with one controller.
class NetworkTest : public FirmwareTest {
 protected:
  NetworkTest() {
    LocateProtocol<efi::StatusCodeProtocol>()->ReportStatusCode = Listen;
    EXPECT_OK(client_.InstallNetworkClient());
  }
  // The client must go before the controller.
  ~NetworkTest() override { PowerCycle(); }

  static std::string& Log() { return Singleton<std::string>(); }
  Duration Since(Duration start) { return {scheduler().now().microseconds - start.microseconds}; }

  fake::Internet internet_;
  fake::NetworkController controller_{internet_};
  net::NetworkClient& client_ = net::Client();

 private:
  static Status EFIAPI Listen(uint32_t, uint32_t, uint32_t, const Guid*,
                              const efi::StatusCodeData* data) {
    if (auto* log = SingletonIfAlive<std::string>()) *log += AsciiAt(efi::AsciiOf(data));
    return Status::Success;
  }

  std::string& log_ = Log();
};
