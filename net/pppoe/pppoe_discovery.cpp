#include "net/pppoe/pppoe_discovery.h"

#include "net/ascii.h"
#include "net/debug_print.h"
#include "platform/byte_reader.h"

namespace net {
namespace {

constexpr std::string_view kServiceName = "BIOS";
constexpr int kMostRetries = 5;

std::string_view ErrorName(TagType type) {
  switch (type) {
    case TagType::ServiceNameError:
      return "Service-Name-Error";
    case TagType::AcSystemError:
      return "AC-System-Error";
    case TagType::GenericError:
      return "Generic-Error";
    default:
      return {};
  }
}

template <typename... Arguments>
bool Refuse(std::string_view line, const Arguments&... arguments) {
  NetDebugPrint(line, arguments...);
  return false;
}

}  // namespace

// What the tags of a concentrator's frame say.
struct PppoeDiscovery::Reply {
  // `wrong_length_line` tells of a Host-Uniq that is not four bytes long.
  static std::optional<Reply> Parse(Bytes payload, std::string_view wrong_length_line) {
    const std::optional<std::vector<Tag>> tags = ParseTags(payload);
    if (!tags) {
      NetDebugPrint("Tags is Invalid\n");
      return std::nullopt;
    }
    Reply reply;
    for (const Tag& tag : *tags) {
      if (!reply.Note(tag, wrong_length_line)) return std::nullopt;
    }
    return reply;
  }

  bool Note(const Tag& tag, std::string_view wrong_length_line) {
    switch (tag.type) {
      case TagType::ServiceName:
        ++service_count;
        last_service = AsText(tag.value);
        offers_our_service |= last_service == kServiceName;
        return true;
      case TagType::AcName:
        has_name = true;
        return true;
      case TagType::AcCookie:
        cookie = tag.value;
        return true;
      case TagType::HostUniq:
        host_uniq = ReadAt<uint32_t>(tag.value);
        return tag.value.size() == sizeof(uint32_t) || Refuse(wrong_length_line, tag.value.size());
      default:
        if (const std::string_view name = ErrorName(tag.type); !name.empty()) error = name;
        return true;
    }
  }

  std::optional<std::string_view> last_service;
  size_t service_count = 0;
  bool offers_our_service = false;
  bool has_name = false;
  Bytes cookie;
  std::optional<uint32_t> host_uniq;
  std::string_view error;
};

PppoeDiscovery::PppoeDiscovery(const EthernetAddress& client, FrameSender send)
    : send_(std::move(send)), address_{.client = client} {}

void PppoeDiscovery::Start() {
  if (state_ != State::Idle) Terminate();
  address_ = {.client = address_.client};
  cookie_.clear();
  Enter(State::PadiSent);
  SendRequest();
}

void PppoeDiscovery::Enter(State state) {
  state_ = state;
  retries_ = 0;
}

void PppoeDiscovery::Tick() {
  if (!IsSearching()) return;
  const std::string_view request = state_ == State::PadiSent ? "PADI" : "PADR";
  NetDebugPrint("PPPOE Debug Message:Timing State %a\n", request);
  if (retries_++ == kMostRetries) {
    NetDebugPrint("PPPOE Debug Message:%a retries exceeded\n", request);
    return Terminate();
  }
  NetDebugPrint("PPPOE Debug Message:sending %a\n", request);
  SendRequest();
}

void PppoeDiscovery::Terminate() {
  NetDebugPrint("PPPoE termination started\n");
  if (state_ == State::Idle) {
    NetDebugPrint("PPPoE state is Idle already\n");
    return;
  }
  if (state_ == State::Session) PppoeSendPadt();
  Enter(State::Idle);
  NetDebugPrint("PPPoE state set to Idle\n");
}

// Each has a Host-Uniq of its own, so only the answer to the latest is taken.
void PppoeDiscovery::SendRequest() {
  const bool is_padi = state_ == State::PadiSent;
  NetDebugPrint(is_padi ? "PPPOE PADI\n" : "PPPOE PADR\n");
  ++host_uniq_;
  std::vector<Tag> tags = {{TagType::ServiceName, ElementBytes(kServiceName)},
                           {TagType::HostUniq, AsBytes(host_uniq_)}};
  if (!cookie_.empty()) tags.push_back({TagType::AcCookie, cookie_});
  send_(BuildPppoeFrame(address_, is_padi ? PppoeCode::Padi : PppoeCode::Padr, {EncodeTags(tags)}));
}

void PppoeDiscovery::PppoeSendPadt() {
  NetDebugPrint("PPPOE PADT\n");
  send_(BuildPppoeFrame(address_, PppoeCode::Padt, {}));
}

void PppoeDiscovery::Receive(const PppoeFrame& frame) {
  const bool is_pads = frame.header.code == PppoeCode::Pads;
  const std::optional<Reply> reply =
      Reply::Parse(frame.payload, is_pads ? "Host-Uniq tag has wrong length: %d\n"
                                          : "Host-Uniq tag has wrong length: %x\n");
  if (!reply) return;
  switch (frame.header.code) {
    case PppoeCode::Pado:
      return PppoeReceivePado(frame.header, *reply);
    case PppoeCode::Pads:
      return PppoeReceivePads(frame.header, *reply);
    case PppoeCode::Padt:
      return ReceivePadt(frame.header);
    default:
      NetDebugPrint("PPPOE Debug Message: unknown packet code 0x%x\n", frame.header.code);
  }
}

bool PppoeDiscovery::Expects(const PppoeHeader& header, State state, std::string_view name) const {
  if (header.ethernet.destination == kBroadcastAddress) {
    return Refuse("%a destination is the broadcast address\n", name);
  }
  return state_ == state || Refuse("State Error: %d\n", state_);
}

bool PppoeDiscovery::IsAcceptableOffer(const Reply& reply) const {
  if (!reply.host_uniq) return Refuse("PPPoE offer without a Host-Uniq\n");
  if (!reply.has_name) return Refuse("PPPoE offer without a concentrator name\n");
  if (!reply.error.empty()) return Refuse("ERROR Type\n");
  if (reply.host_uniq != host_uniq_) {
    return Refuse("PPPoE offer for another Host-Uniq = %x, ours = %x\n", *reply.host_uniq,
                  host_uniq_);
  }
  return reply.offers_our_service || Refuse("PPPoE offer without our service\n");
}

void PppoeDiscovery::PppoeReceivePado(const PppoeHeader& header, const Reply& reply) {
  if (header.session_id != 0) {
    NetDebugPrint("PADO with nonzero session id\n");
    return;
  }
  if (!Expects(header, State::PadiSent, "PADO")) return;
  NetDebugPrint("PPPOE Receive PADO\n");
  if (!IsAcceptableOffer(reply)) return;
  cookie_ = ToVector(reply.cookie);
  address_.server = header.ethernet.source;
  Enter(State::PadrSent);
  SendRequest();
}

void PppoeDiscovery::PppoeReceivePads(const PppoeHeader& header, const Reply& reply) {
  if (!Expects(header, State::PadrSent, "PADO")) return;
  // Only the concentrator whose offer was taken can confirm it, or refuse.
  if (header.ethernet.source != address_.server) {
    NetDebugPrint("PADS from another concentrator\n");
    return;
  }
  NetDebugPrint("PPPOE Receive PADS\n");
  if (reply.service_count > 1) NetDebugPrint("more than one service name received\n");
  // A confirmation without a session is the concentrator's refusal, which need not name the
  // service; one with a session and an error tag means nothing.
  const bool refused = header.session_id == 0;
  if (!reply.host_uniq) return;
  if (!refused && (!reply.last_service || !reply.error.empty())) return;
  if (reply.host_uniq != host_uniq_) {
    NetDebugPrint("wrong Host-Uniq: 0x%x\n", *reply.host_uniq);
    return;
  }
  if (refused) {
    if (!reply.error.empty()) NetDebugPrint("ErrorType: %s\n", reply.error);
    NetDebugPrint("PADS without a session: refused by the concentrator\n");
    return Terminate();
  }
  NetDebugPrint("ServiceName = %a\n", Printable(*reply.last_service));
  address_.session_id = header.session_id;
  Enter(State::Session);
  if (reply.last_service != kServiceName) Terminate();
}

void PppoeDiscovery::ReceivePadt(const PppoeHeader& header) {
  if (header.session_id == 0) {
    NetDebugPrint("PADT with 0 session id\n");
    return;
  }
  if (!Expects(header, State::Session, "PADT")) return;
  NetDebugPrint("PPPoE PADT received\n");
  if (header.session_id == address_.session_id) Enter(State::EndedByServer);
}

}  // namespace net
