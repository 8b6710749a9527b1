#include "net/ppp/authentication.h"

#include "net/debug_print.h"
#include "platform/byte_reader.h"
#include "platform/digest.h"

namespace net {

void Authentication::Begin(std::optional<PppProtocol> protocol) {
  protocol_ = protocol;
  awaited_identifier_.reset();
  verdict_ = protocol ? Verdict::Pending : Verdict::Accepted;
  if (protocol) NetDebugPrint("!!PPP %a Configure Request!!\n", protocol_name());
}

void Authentication::SendRequest() {
  if (protocol_ != PppProtocol::Pap) return;
  NetDebugPrint("PAP Send Authentication\n");
  const auto& [name, password] = credentials_;
  const uint8_t name_size = name.size();
  const uint8_t password_size = password.size();
  awaited_identifier_ = output_.NextIdentifier();
  output_.Send(PppProtocol::Pap, PppCode::PapRequest, *awaited_identifier_,
               {AsBytes(name_size), name, AsBytes(password_size), password});
}

void Authentication::Receive(PppProtocol protocol, const PppPacket& packet) {
  if (protocol != protocol_) return;
  NetDebugPrint("%a packet read\n", protocol_name());
  protocol == PppProtocol::Pap ? ReceivePap(packet) : ReceiveChap(packet);
}

void Authentication::ReceivePap(const PppPacket& packet) {
  if (packet.identifier != awaited_identifier_) return;
  if (packet.code == PppCode::PapNak) verdict_ = Verdict::Refused;
  if (packet.code == PppCode::PapAck) {
    NetDebugPrint("Authentication Success\n");
    verdict_ = Verdict::Accepted;
  }
}

void Authentication::ReceiveChap(const PppPacket& packet) {
  if (packet.code == PppCode::ChapChallenge) ChapSendResponse(packet);
  if (packet.code == PppCode::ChapSuccess) verdict_ = Verdict::Accepted;
  if (packet.code == PppCode::ChapFailure) verdict_ = Verdict::Refused;
}

void Authentication::ChapSendResponse(const PppPacket& challenge) {
  ByteReader reader(challenge.data());
  const Bytes value = reader.Take(reader.U8());
  if (!reader.ok()) return;
  const Md5Digest response = Md5({AsBytes(challenge.identifier), credentials_.password, value});
  const uint8_t response_size = response.size();
  output_.Send(PppProtocol::Chap, PppCode::ChapResponse, challenge.identifier,
               {AsBytes(response_size), response, credentials_.name});
}

}  // namespace net
