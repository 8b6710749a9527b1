#include "platform/device_path.h"

#include <algorithm>

#include "platform/byte_writer.h"
#include "platform/services.h"

namespace {

using Header = efi::DevicePathProtocol;

constexpr Header kEndNode{efi::NodeKind::EndOfPath, sizeof(Header)};

// Where a walk over a path without a size gives up.
constexpr size_t kLongestPath = 0x10000;

DevicePathNode ReadNode(ByteReader& reader) {
  const auto header = reader.Read<Header>();
  if (header.Length < sizeof header) {
    reader.Fail();
    return {efi::NodeKind::EndOfPath, {}};
  }
  return {header.Kind, reader.Take(header.Length - sizeof header)};
}

}  // namespace

DevicePath::DevicePath() : bytes_(ToVector(AsBytes(kEndNode))) {}

Result<DevicePath> DevicePath::Parse(Bytes bytes) {
  DevicePath path;
  ByteReader reader(bytes);
  for (;;) {
    const size_t node_start = reader.position();
    const DevicePathNode node = ReadNode(reader);
    if (!reader.ok()) return Status::InvalidParameter;
    if (node.Is(efi::NodeKind::EndOfPath)) {
      path.bytes_ = ByteWriter().Append(bytes.first(node_start)).Write(kEndNode).Take();
      return path;
    }
  }
}

Result<DevicePath> DevicePath::Copy(const efi::DevicePathProtocol* path) {
  if (!path) return Status::NotFound;
  return Parse(BytesAt(path, kLongestPath));
}

Result<DevicePath> DevicePath::OfHandle(efi::Handle handle) {
  return Copy(HandleProtocol<efi::DevicePathProtocol>(handle));
}

const efi::DevicePathProtocol* DevicePath::get() const {
  return reinterpret_cast<const efi::DevicePathProtocol*>(bytes_.data());
}

std::vector<DevicePathNode> DevicePath::Nodes() const {
  std::vector<DevicePathNode> nodes;
  for (ByteReader reader(WithoutEnd()); !reader.AtEnd();) nodes.push_back(ReadNode(reader));
  return nodes;
}

bool DevicePath::Contains(efi::NodeKind kind) const {
  const std::vector<DevicePathNode> nodes = Nodes();
  return std::any_of(nodes.begin(), nodes.end(), [&](const auto& node) { return node.Is(kind); });
}

bool DevicePath::StartsWith(const DevicePath& prefix) const {
  const auto head = Slice(WithoutEnd(), 0, prefix.WithoutEnd().size());
  return head && SameBytes(*head, prefix.WithoutEnd());
}

DevicePath& DevicePath::Append(efi::NodeKind kind, Bytes data) {
  data = data.first(std::min(data.size(), UINT16_MAX - sizeof(Header)));
  const Header header{kind, static_cast<uint16_t>(sizeof(Header) + data.size())};
  bytes_ = ByteWriter().Append(WithoutEnd()).Write(header).Append(data).Write(kEndNode).Take();
  return *this;
}

DevicePath& DevicePath::Append(const DevicePath& tail) {
  bytes_ = ByteWriter().Append(WithoutEnd()).Append(tail.bytes()).Take();
  return *this;
}

DevicePath& DevicePath::AppendFile(TextView file_name) {
  return Append(efi::NodeKind::FilePath, ByteWriter().TerminatedText(file_name).bytes());
}

Result<LocatedDevice> LocateDevicePath(const Guid& protocol, const DevicePath& path) {
  const efi::DevicePathProtocol* rest = path.get();
  LocatedDevice device{};
  RETURN_IF_ERROR(BootServices().LocateDevicePath(&protocol, &rest, &device.handle));
  ASSIGN_OR_RETURN(device.rest, DevicePath::Copy(rest));
  return device;
}
