#include "platform/formats/load_option.h"

#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/format.h"

namespace {

constexpr size_t kNumberDigits = 4;
// Old firmware marks the type of a node that it has unpacked.
constexpr uint16_t kUnpackedTypeBit = 0x80;

}  // namespace

Result<LoadOption> LoadOption::Parse(Bytes value) {
  ByteReader reader(value);
  LoadOption option;
  option.attributes = reader.U32();
  const uint16_t paths_size = reader.U16();
  option.description = reader.TerminatedText();
  const Bytes paths = reader.Take(paths_size);
  if (!reader.ok()) return Status::InvalidParameter;

  ASSIGN_OR_RETURN(option.path, DevicePath::Parse(paths));
  if (auto second = DevicePath::Parse(paths.subspan(option.path.bytes().size()))) {
    option.second_path = *std::move(second);
  }
  option.optional_data = ToVector(reader.TakeRest());
  return option;
}

ByteVector LoadOption::Serialize() const {
  const Bytes second = second_path ? second_path->bytes() : Bytes();
  return ByteWriter()
      .U32(attributes)
      .U16(path.bytes().size() + second.size())
      .TerminatedText(description)
      .Append(path.bytes())
      .Append(second)
      .Append(optional_data)
      .Take();
}

bool LoadOption::IsLegacyPath(const DevicePath& path) {
  const auto kind = static_cast<uint16_t>(path.get()->Kind);
  return static_cast<efi::NodeKind>(kind & ~kUnpackedTypeBit) == efi::NodeKind::Bbs;
}

BbsDeviceType LoadOption::legacy_type() const {
  if (!IsLegacy()) return {};
  return ReadAt<BbsDeviceType>(path.Nodes().front().data).value_or(BbsDeviceType{});
}

Text OptionVariableName(TextView prefix, uint16_t number) {
  return FormatWideString(u"%s%04X", prefix, number);
}

std::optional<uint16_t> OptionNumberOf(TextView prefix, TextView name) {
  if (name.size() != prefix.size() + kNumberDigits) return std::nullopt;
  if (!EqualsIgnoringCase(name.substr(0, prefix.size()), prefix)) return std::nullopt;
  return ParseUnsigned(name.substr(prefix.size()), 16);
}
