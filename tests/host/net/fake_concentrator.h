#pragma once

#include "tests/host/net/fake_controller.h"

namespace fake {

// A PPPoE access concentrator on a controller's cable. It answers at once.
class Concentrator {
 public:
  enum class Login { None, Pap, Chap };

  static constexpr EthernetAddress kAddress{2, 0, 0, 0, 0, 0xAC};
  static constexpr efi::Ipv4Address kClientAddress{10, 64, 0, 100};
  static constexpr efi::Ipv4Address kNameServer{10, 64, 0, 53};
  static constexpr uint16_t kSession = 0x1234;

  struct Frame {
    PppoeCode code;
    uint16_t session;
    ByteVector payload;
    Duration time;
  };

  explicit Concentrator(NetworkController& controller);

  // Both pad the frame as Ethernet does. `from` may be another concentrator on the cable.
  void Send(PppoeCode code, uint16_t session, Bytes payload,
            const EthernetAddress& from = kAddress);
  void SendPpp(Bytes payload) { Send(PppoeCode::SessionData, kSession, payload); }

  std::vector<Frame> Received(PppoeCode code) const;
  // The payloads of the session frames that begin so.
  std::vector<ByteVector> ReceivedPpp(Bytes start) const;

  Login login = Login::Pap;
  std::string account = "user";
  std::string password = "sesame";
  bool tells_name_servers = true;
  // What IPCP gives the client.
  efi::Ipv4Address client_address = kClientAddress;
  efi::Ipv4Address name_server = kNameServer;

  // Sees each frame first. True when it has dealt with it.
  std::function<bool(const Frame&)> intercept = [](const Frame&) { return false; };

  std::vector<Frame> received;

 private:
  void AnswerDiscovery(const Frame& request);
  void AnswerPpp(Bytes payload);
  void AnswerLcpRequest(uint8_t identifier, Bytes options);
  void AnswerIpcpRequest(uint8_t identifier, Bytes options);
  void Judge(uint16_t protocol, uint8_t identifier, bool accepted);
  void SendPacket(uint16_t protocol, uint8_t code, uint8_t identifier, Bytes data);

  NetworkController& controller_;
};

}  // namespace fake
