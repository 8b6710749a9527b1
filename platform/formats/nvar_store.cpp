#include "platform/formats/nvar_store.h"

#include <algorithm>
#include <vector>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"

namespace {

struct [[gnu::packed]] RecordHeader {
  static constexpr uint32_t kSignature = 0x5241564E;  // "NVAR"
  static constexpr uint32_t kNoNextVersion = 0xFFFFFF;
  static constexpr uint16_t kErasedSize = 0xFFFF;

  uint32_t signature;
  uint16_t size;               // With this header.
  uint32_t next_version : 24;  // From the start of this record.
  uint32_t flags : 8;
};
static_assert(sizeof(RecordHeader) == 10);

constexpr uint8_t kValid = 0x80;
constexpr uint8_t kHasExtendedHeader = 0x10;
constexpr uint8_t kDataOnly = 0x08;
constexpr uint8_t kHasGuid = 0x04;
constexpr uint8_t kAsciiName = 0x02;
constexpr uint8_t kErasedFlags = 0xFF;

// The shortest extended header that has a checksum. Any ends with its own size.
struct ExtendedHeader {
  static constexpr uint8_t kHasChecksum = 0x01;

  uint8_t flags = kHasChecksum;
  uint8_t checksum = 0;
  uint16_t size = sizeof(ExtendedHeader);
};

struct Record {
  RecordHeader header;
  Guid guid{};
  Text name;
  Bytes data;
};

// The link to the next version is written later, so it is left out.
uint8_t Checksum(const RecordHeader& header, Bytes body) {
  const uint16_t size = header.size;
  return SumOfBytes(AsBytes(size)) + header.flags + SumOfBytes(body);
}

// The header at `position`, if its size can be trusted to lead to the next record.
std::optional<RecordHeader> ReadHeader(Bytes image, size_t position) {
  const auto header = ReadAt<RecordHeader>(image, position);
  if (!header || header->size <= sizeof(RecordHeader) || header->size == header->kErasedSize ||
      !FitsWithin(position, header->size, image.size())) {
    return std::nullopt;
  }
  return header;
}

bool HasSaneLink(const RecordHeader& header, size_t bytes_left) {
  return header.next_version == header.kNoNextVersion ||
         (header.next_version >= header.size && header.next_version < bytes_left);
}

// The body less its extended header; nothing when that is damaged or the checksum is wrong.
std::optional<Bytes> WithoutExtendedHeader(const RecordHeader& header, Bytes body) {
  if (!(header.flags & kHasExtendedHeader)) return body;
  const size_t size = ReadAt<uint16_t>(body, body.size() - sizeof(uint16_t)).value_or(0);
  if (size <= sizeof(uint16_t) || size > body.size()) return std::nullopt;
  const bool checked =
      (header.flags & kValid) && (body.last(size)[0] & ExtendedHeader::kHasChecksum);
  if (checked && Checksum(header, body) != 0) return std::nullopt;
  return body.first(body.size() - size);
}

Guid ReadGuid(Bytes image, const RecordHeader& header, ByteReader& reader) {
  if (header.flags & kHasGuid) return reader.Read<Guid>();
  const size_t from_end = (reader.U8() + 1) * sizeof(Guid);
  if (from_end <= image.size()) return *ReadAt<Guid>(image.last(from_end));
  reader.Fail();
  return {};
}

std::optional<Record> ReadRecord(Bytes image, size_t position) {
  const auto header = ReadHeader(image, position);
  if (!header || header->signature != header->kSignature || header->flags == kErasedFlags ||
      !HasSaneLink(*header, image.size() - position)) {
    return std::nullopt;
  }
  const auto body = WithoutExtendedHeader(
      *header, image.subspan(position, header->size).subspan(sizeof(RecordHeader)));
  if (!body) return std::nullopt;

  Record record{*header};
  ByteReader reader(*body);
  if (!(header->flags & kDataOnly)) {
    record.guid = ReadGuid(image, *header, reader);
    record.name =
        header->flags & kAsciiName ? Widen(reader.TerminatedAscii()) : reader.TerminatedText();
  }
  record.data = reader.TakeRest();
  if (!reader.ok()) return std::nullopt;
  return record;
}

// Links only lead forwards, so the chain ends.
Bytes LatestVersion(Bytes image, size_t position, Record record) {
  while (record.header.next_version != RecordHeader::kNoNextVersion) {
    position += record.header.next_version;
    auto next = ReadRecord(image, position);
    if (!next) break;
    record = std::move(*next);
  }
  return record.data;
}

void AppendRecord(ByteWriter& image, const NvarVariable& variable, uint8_t guid_index) {
  ByteWriter body;
  body.U8(guid_index).TerminatedText(variable.name).Append(variable.value).Write(ExtendedHeader());
  const RecordHeader header{RecordHeader::kSignature,
                            static_cast<uint16_t>(sizeof(RecordHeader) + body.size()),
                            RecordHeader::kNoNextVersion, kValid | kHasExtendedHeader};
  const uint8_t checksum = -Checksum(header, body.bytes());
  body.Patch(body.size() - sizeof(ExtendedHeader), ExtendedHeader{.checksum = checksum});
  image.Write(header).Append(body.bytes());
}

}  // namespace

std::optional<Bytes> NvarFindVariable(Bytes image, TextView name, const Guid& guid) {
  size_t position = 0;
  while (const auto header = ReadHeader(image, position)) {
    if ((header->flags & (kValid | kDataOnly)) == kValid) {
      const auto record = ReadRecord(image, position);
      if (record && record->name == name && record->guid == guid) {
        return LatestVersion(image, position, *record);
      }
    }
    position += header->size;
  }
  return std::nullopt;
}

ByteVector BuildNvarStore(std::span<const NvarVariable> variables) {
  ByteWriter image;
  std::vector<Guid> guids;
  for (const NvarVariable& variable : variables) {
    const size_t index = std::find(guids.begin(), guids.end(), variable.guid) - guids.begin();
    if (index == guids.size()) guids.push_back(variable.guid);
    AppendRecord(image, variable, index);
  }
  // Erased space keeps a reader from taking the GUID table for a record.
  image.Fill(sizeof(RecordHeader), kErasedFlags);
  for (size_t i = guids.size(); i-- > 0;) image.Write(guids[i]);
  return image.Take();
}
