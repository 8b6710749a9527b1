#include "platform/formats/legacy_dev_order.h"

#include <algorithm>

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"

std::optional<LegacyGroup> LegacyGroup::Read(Bytes image, size_t offset) {
  ByteReader reader(image);
  reader.Seek(offset);
  const uint32_t type = reader.U32();
  const uint16_t length = reader.U16();
  if (length < sizeof length || length % sizeof(uint16_t)) return std::nullopt;
  const Bytes entries = reader.Take(length - sizeof length);
  if (!reader.ok()) return std::nullopt;
  return LegacyGroup{type, ReadArray<uint16_t>(entries), offset};
}

bool LegacyGroup::HasEnabled(uint8_t index) const {
  return std::find(entries.begin(), entries.end(), index) != entries.end();
}

bool LegacyGroup::Has(uint8_t index) const {
  return std::any_of(entries.begin(), entries.end(),
                     [index](uint16_t entry) { return IndexOf(entry) == index; });
}

size_t LegacyGroup::AppendTo(ByteVector& image) const {
  const size_t start = image.size();
  image = ByteWriter()
              .Append(image)
              .U32(type)
              .U16(size() - sizeof type)
              .Append(ElementBytes(entries))
              .Take();
  return start;
}

void LegacyGroup::WriteBack(MutableBytes image) const {
  CopyBytes(image.subspan(offset + kHeaderSize), ElementBytes(entries));
}

LegacyDevOrder LegacyDevOrder::Parse(Bytes image) {
  LegacyDevOrder order;
  for (size_t offset = 0; offset < image.size(); offset += order.groups.back().size()) {
    std::optional<LegacyGroup> group = LegacyGroup::Read(image, offset);
    order.damaged = !group;
    if (!group) break;
    order.groups.push_back(*std::move(group));
  }
  return order;
}
