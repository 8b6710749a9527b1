/*
 * Builds a DNS question for one IPv4 address and reads datagrams against it. The encoded question
 * is kept, and Read compares an answer's identifier, question count, name and kind with it before
 * it looks at the error code or the records. A refusal is logged and named, and its name tells the
 * caller whether to keep waiting for another datagram or to give up.
 */
#include "net/dns/dns_query.h"

#include "net/ascii.h"
#include "net/debug_print.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/ethernet.h"

namespace net {
namespace {

constexpr size_t kLongestLabel = 31;
constexpr size_t kLongestName = 110;

constexpr uint16_t kIsResponse = 0x8000;
constexpr uint16_t kRecursionDesired = 0x0100;
constexpr uint16_t kRecursionAvailable = 0x0080;
constexpr uint16_t kErrorCode = 0x000F;

struct Header {
  BigEndian16 id;
  BigEndian16 flags;
  BigEndian16 questions;
  BigEndian16 answers;
  BigEndian16 authorities;
  BigEndian16 additions;
};

struct RecordKind {
  BigEndian16 type;
  BigEndian16 record_class;
};
constexpr RecordKind kInternetAddress{1, 1};

bool IsInternetAddress(const RecordKind& kind) {
  return SameBytes(AsBytes(kind), AsBytes(kInternetAddress));
}

// A name ends with the root label or with a pointer to the rest of it.
void SkipName(ByteReader& reader) {
  constexpr uint8_t kPointer = 0xC0;
  while (const uint8_t length = reader.U8()) {
    // A pointer takes two bytes and ends the name: for C0 0C the first is read already and the
    // second is skipped.
    if ((length & kPointer) == kPointer) return reader.Skip(1);
    reader.Skip(length);
  }
}

template <typename... Arguments>
DnsReply Refuse(DnsRefusal refusal, std::string_view line, const Arguments&... arguments) {
  NetDebugPrint(line, arguments...);
  return {.refusal = refusal};
}

DnsReply FindAddress(ByteReader& reader, uint16_t record_count, const StationAddress& station) {
  bool passed_over = false;
  for (uint16_t index = 0; index < record_count; ++index) {
    SkipName(reader);
    const auto kind = reader.Read<RecordKind>();
    reader.Skip(sizeof(uint32_t));  // The time to live.
    const Bytes data = reader.Take(reader.BigU16());
    // The reads above are not checked one by one; this stops before a truncated record is used,
    // and also ends the loop when the record count promises more than the datagram holds.
    if (!reader.ok()) break;
    NetDebugPrint("DNS answer record length = %d\n", data.size());
    // Records of other kinds, such as aliases, are already consumed here, so the reader stands at
    // the next one.
    if (!IsInternetAddress(kind) || data.size() != sizeof(efi::Ipv4Address)) continue;
    const auto address = ReadAt<efi::Ipv4Address>(data);
    if (!IsHostAddress(*address, station)) {
      LogAddress("DNS answer address passed over, no server's = %d.%d.%d.%d\n", *address);
      passed_over = true;
      continue;
    }
    LogAddress("RemoteIP = %d.%d.%d.%d\n", *address);
    return {.address = *address};
  }
  if (passed_over) {
    return Refuse(DnsRefusal::NoHostAddress, "DNS answer gives no server's address\n");
  }
  return Refuse(DnsRefusal::NoAddress, "no IP answer!\n");
}

}  // namespace

Result<DnsQuery> DnsQuery::For(std::string_view host, uint16_t transaction_id) {
  if (host.size() > kLongestName) return Status::InvalidParameter;
  ByteWriter writer;
  writer.Write(Header{.id = transaction_id, .flags = kRecursionDesired, .questions = 1});
  // The name a.bc becomes 1 a 2 b c and a closing 0. The body runs at least once, so an empty host
  // is refused as an empty label, while a single final dot changes nothing.
  do {
    const std::string_view label = TakeUntil(host, '.');
    if (label.empty() || label.size() > kLongestLabel) return Status::InvalidParameter;
    writer.U8(label.size()).Append(ElementBytes(label));
  } while (!host.empty());
  return DnsQuery(writer.U8(0).Write(kInternetAddress).Take());
}

// Whether the datagram answers this question is settled before what it answers is looked at.
DnsReply DnsQuery::Read(Bytes answer, const StationAddress& station) const {
  ByteReader query(datagram_);
  const auto asked = query.Read<Header>();
  // What lies between the header and the kind is the encoded name with its closing zero byte.
  const Bytes name = query.Take(query.remaining() - sizeof(RecordKind));

  ByteReader reader(answer);
  const auto header = reader.Read<Header>();
  if (header.id != asked.id) return Refuse(DnsRefusal::OtherTransaction, "Transaction ID wrong!\n");
  if (!(header.flags & kIsResponse)) {
    return Refuse(DnsRefusal::NotAResponse, "DNS message is not a response\n");
  }
  if (header.questions != asked.questions) {
    return Refuse(DnsRefusal::OtherQuestionCount, "question count wrong!\n");
  }
  if (!SameBytes(reader.Take(name.size()), name)) {
    return Refuse(DnsRefusal::OtherQuestion, "question query wrong!\n");
  }
  if (!IsInternetAddress(reader.Read<RecordKind>())) {
    return Refuse(DnsRefusal::OtherQuestionKind, "Not Type A,Class IN!\n");
  }

  // From here on the datagram answers this question, so a refusal ends the caller's wait.
  if (!(header.flags & kRecursionAvailable)) {
    return Refuse(DnsRefusal::NoRecursion, "Query error: not standard query!\n");
  }
  if (const uint16_t code = header.flags & kErrorCode) {
    return Refuse(DnsRefusal::ErrorCode, "DNS answer error code = %d\n", code);
  }
  return FindAddress(reader, header.answers, station);
}

}  // namespace net
