#pragma once

#include <optional>

#include "platform/byte_reader.h"
#include "platform/efi/device_path.h"
#include "platform/efi/types.h"
#include "platform/result.h"

// One node of a device path. Views into the path that it came from.
struct DevicePathNode {
  bool Is(efi::NodeKind wanted) const { return kind == wanted; }
  efi::NodeType type() const { return efi::TypeOf(kind); }

  // The data as one of the node structures, if the node is of that kind and long enough.
  template <typename Node>
  std::optional<Node> As() const {
    return kind == Node::kKind ? ReadAt<Node>(data) : std::nullopt;
  }

  bool operator==(const DevicePathNode& other) const {
    return kind == other.kind && SameBytes(data, other.data);
  }

  efi::NodeKind kind;
  Bytes data;  // What follows the four header bytes.
};

// A well-formed device path that owns its bytes. The default is the bare end node.
class DevicePath {
 public:
  DevicePath();

  // Reads up to the first end-of-path node; fails unless every node lies inside `bytes`.
  static Result<DevicePath> Parse(Bytes bytes);

  // Copies a path that a protocol handed over without a size.
  static Result<DevicePath> Copy(const efi::DevicePathProtocol* path);
  static Result<DevicePath> OfHandle(efi::Handle handle);

  // With the end node.
  Bytes bytes() const { return bytes_; }
  const efi::DevicePathProtocol* get() const;

  // Without the end node; the instances of a path are separated by EndOfInstance nodes.
  std::vector<DevicePathNode> Nodes() const;
  bool empty() const { return bytes_.size() == sizeof(efi::DevicePathProtocol); }

  // The first node of a kind.
  template <typename Node>
  std::optional<Node> Find() const {
    for (const DevicePathNode& node : Nodes()) {
      if (const auto found = node.As<Node>()) return found;
    }
    return std::nullopt;
  }
  bool Contains(efi::NodeKind kind) const;
  bool StartsWith(const DevicePath& prefix) const;
  bool operator==(const DevicePath&) const = default;

  DevicePath& Append(efi::NodeKind kind, Bytes data);
  DevicePath& Append(const DevicePathNode& node) { return Append(node.kind, node.data); }
  DevicePath& Append(const DevicePath& tail);
  DevicePath& AppendFile(TextView file_name);

  template <typename Node>
  requires requires { Node::kKind; }
  DevicePath& Append(const Node& node) { return Append(Node::kKind, AsBytes(node)); }

 private:
  Bytes WithoutEnd() const {
    return bytes().first(bytes_.size() - sizeof(efi::DevicePathProtocol));
  }

  ByteVector bytes_;
};

struct LocatedDevice {
  efi::Handle handle;
  DevicePath rest;  // What the handle's own path leaves of the path asked for.
};

// The handle with the protocol that is closest to the end of `path`.
Result<LocatedDevice> LocateDevicePath(const Guid& protocol, const DevicePath& path);
