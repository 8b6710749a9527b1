#include "net/ppp/lcp.h"

#include "net/debug_print.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"

namespace net {
namespace {

enum OptionType : uint8_t {
  kMru = 1,
  kControlCharacterMap = 2,
  kAuthentication = 3,
  kMagicNumber = 5,
  kProtocolCompression = 7,
  kAddressCompression = 8,
  kChecksumAlternatives = 9,
};

void AppendNumber(ByteVector& options, OptionType type, BigEndian16 number) {
  AppendOption(options, {type, AsBytes(number)});
}

void AppendMagicNumber(ByteVector& options, uint32_t number) {
  AppendOption(options, {kMagicNumber, ByteWriter().BigU32(number).bytes()});
}

}  // namespace

Lcp::Lcp(PppOutput& output, RandomSource random)
    : Negotiation(PppProtocol::Lcp, output), random_(std::move(random)) {
  magic_number_ = NewMagicNumber();
}

// The source may well give the same number twice.
uint32_t Lcp::NewMagicNumber() const {
  uint32_t number = random_();
  while (number == 0 || number == magic_number_) ++number;
  return number;
}

std::optional<size_t> Lcp::ValueSize(uint8_t type) const {
  if (type == kMru) return sizeof(uint16_t);
  if (type == kMagicNumber) return sizeof(uint32_t);
  return std::nullopt;
}

ByteVector Lcp::OwnOptions() const {
  ByteVector options;
  if (mru_) AppendNumber(options, kMru, *mru_);
  if (magic_number_) AppendMagicNumber(options, magic_number_);
  return options;
}

Negotiation::Objections Lcp::CheckRequest(const PppOptions& options) {
  NetDebugPrint("LCP request check\n");
  authentication_.reset();
  Objections objections;
  for (const PppOption& option : options) {
    switch (option.type) {
      case kMru:
        output_.set_peer_mru(ByteReader(option.value).BigU16());
        break;
      case kAuthentication:
        CheckAuthentication(option, objections);
        break;
      case kMagicNumber:
        // Our own number coming back may mean that the line is looped.
        if (ByteReader(option.value).BigU32() == magic_number_) {
          AppendMagicNumber(objections.naks, NewMagicNumber());
        }
        break;
      case kControlCharacterMap:
      case kProtocolCompression:
      case kAddressCompression:
      case kChecksumAlternatives:
        break;
      default:
        AppendOption(objections.rejects, option);
    }
  }
  return objections;
}

void Lcp::CheckAuthentication(const PppOption& option, Objections& objections) {
  if (option.value.size() < sizeof(PppProtocol)) return AppendOption(objections.rejects, option);
  const auto protocol = PppProtocol{ByteReader(option.value).BigU16()};
  if (protocol != PppProtocol::Pap && protocol != PppProtocol::Chap) {
    return AppendNumber(objections.naks, kAuthentication, static_cast<uint16_t>(PppProtocol::Pap));
  }
  NetDebugPrint("Authentication protocol = %a\n", protocol == PppProtocol::Pap ? "PAP" : "CHAP");
  authentication_ = protocol;
}

void Lcp::TakeSuggestion(const PppOption& option) {
  if (option.type == kMru) mru_ = std::min(ByteReader(option.value).BigU16(), kPppoeMru);
  if (option.type == kMagicNumber) magic_number_ = NewMagicNumber();
}

bool Lcp::DropOption(uint8_t type) {
  if (type == kMru) mru_.reset();
  if (type == kMagicNumber) magic_number_ = 0;
  return true;
}

bool Lcp::HandleOtherCode(const PppPacket& packet) {
  switch (packet.code) {
    case PppCode::CodeReject:
      GiveUp();
      return true;
    case PppCode::EchoRequest:
      LcpSendEchoReply(packet);
      return true;
    case PppCode::EchoReply:
      return IsOpened();
    default:
      return packet.code == PppCode::DiscardRequest;
  }
}

void Lcp::LcpSendEchoReply(const PppPacket& request) {
  if (HasEnded() || request.data().size() < sizeof magic_number_) return;
  output_.Send(
      PppProtocol::Lcp, PppCode::EchoReply, request.identifier,
      {ByteWriter().BigU32(magic_number_).bytes(), request.data().subspan(sizeof magic_number_)});
}

}  // namespace net
