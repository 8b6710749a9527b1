#pragma once

#include "platform/efi/types.h"

namespace efi {

enum class NodeType : uint8_t {
  Hardware = 1,
  Acpi = 2,
  Messaging = 3,
  Media = 4,
  Bbs = 5,
  End = 0x7F,
};

// A node's type (low byte) and subtype (high byte), as they lie in its header.
enum class NodeKind : uint16_t {
  Pci = 0x0101,
  PcCard = 0x0201,
  MemoryMapped = 0x0301,
  HardwareVendor = 0x0401,
  Controller = 0x0501,

  Acpi = 0x0102,
  ExpandedAcpi = 0x0202,
  AcpiAdr = 0x0302,

  Atapi = 0x0103,
  Scsi = 0x0203,
  FibreChannel = 0x0303,
  Ieee1394 = 0x0403,
  Usb = 0x0503,
  I2o = 0x0603,
  InfiniBand = 0x0903,
  MessagingVendor = 0x0A03,
  MacAddress = 0x0B03,
  Ipv4 = 0x0C03,
  Ipv6 = 0x0D03,
  Uart = 0x0E03,
  UsbClass = 0x0F03,
  UsbWwid = 0x1003,
  LogicalUnit = 0x1103,
  Sata = 0x1203,
  Iscsi = 0x1303,
  Nvme = 0x1703,

  HardDrive = 0x0104,
  CdRom = 0x0204,
  MediaVendor = 0x0304,
  FilePath = 0x0404,
  MediaProtocol = 0x0504,
  FirmwareFile = 0x0604,
  FirmwareVolume = 0x0704,

  Bbs = 0x0105,
  LegacyDrive = 0x0905,

  EndOfInstance = 0x017F,
  EndOfPath = 0xFF7F,
};

constexpr NodeType TypeOf(NodeKind kind) {
  return static_cast<NodeType>(static_cast<uint16_t>(kind) & 0xFF);
}
constexpr uint8_t SubtypeOf(NodeKind kind) { return static_cast<uint16_t>(kind) >> 8; }

#pragma pack(push, 1)

// The header of a path's first node. Read paths through the DevicePath class.
struct DevicePathProtocol {
  static constexpr Guid kGuid{"09576E91-6D3F-11D2-8E39-00A0C969723B"};

  NodeKind Kind;
  uint16_t Length;
};
static_assert(sizeof(DevicePathProtocol) == 4);

// The node structures are what follows the header.

struct PciNode {
  static constexpr NodeKind kKind = NodeKind::Pci;
  uint8_t Function;
  uint8_t Device;
};

struct HardwareVendorNode {
  static constexpr NodeKind kKind = NodeKind::HardwareVendor;
  Guid Vendor;
};

struct AcpiNode {
  static constexpr NodeKind kKind = NodeKind::Acpi;
  static constexpr uint32_t kPciRootHid = 0x0A0341D0;
  uint32_t Hid;
  uint32_t Uid;
};

struct AtapiNode {
  static constexpr NodeKind kKind = NodeKind::Atapi;
  uint8_t PrimarySecondary;
  uint8_t SlaveMaster;
  uint16_t Lun;
};

struct UsbNode {
  static constexpr NodeKind kKind = NodeKind::Usb;
  uint8_t ParentPortNumber;
  uint8_t InterfaceNumber;
};

// A field of all ones matches any device.
struct UsbClassNode {
  static constexpr NodeKind kKind = NodeKind::UsbClass;

  uint16_t VendorId;
  uint16_t ProductId;
  uint8_t DeviceClass;
  uint8_t DeviceSubClass;
  uint8_t DeviceProtocol;
};

// The serial number follows, as UCS-2 text.
struct UsbWwidNode {
  static constexpr NodeKind kKind = NodeKind::UsbWwid;

  uint16_t InterfaceNumber;
  uint16_t VendorId;
  uint16_t ProductId;
};

struct MacAddressNode {
  static constexpr NodeKind kKind = NodeKind::MacAddress;
  uint8_t Address[32];
  uint8_t IfType;
};

struct SataNode {
  static constexpr NodeKind kKind = NodeKind::Sata;
  uint16_t HbaPortNumber;
  uint16_t PortMultiplierPortNumber;
  uint16_t Lun;
};

struct HardDriveNode {
  static constexpr NodeKind kKind = NodeKind::HardDrive;
  uint32_t PartitionNumber;
  uint64_t PartitionStart;
  uint64_t PartitionSize;
  std::array<uint8_t, 16> Signature;
  uint8_t MbrType;
  uint8_t SignatureType;
};
static_assert(sizeof(HardDriveNode) == 38);

struct FirmwareFileNode {
  static constexpr NodeKind kKind = NodeKind::FirmwareFile;
  Guid FileName;
};

// A terminated ASCII description follows.
struct BbsNode {
  static constexpr NodeKind kKind = NodeKind::Bbs;
  uint16_t DeviceType;
  uint16_t StatusFlag;
};

// A drive that only its option ROM can read.
struct LegacyDriveNode {
  static constexpr NodeKind kKind = NodeKind::LegacyDrive;

  uint8_t Bus;
  uint8_t Device;
  uint8_t Function;
  uint64_t DriveNumber;
};

#pragma pack(pop)

struct DevicePathToTextProtocol {
  static constexpr Guid kGuid{"8B843E20-8132-4852-90CC-551A4E4A7F1C"};

  char16_t*(EFIAPI* ConvertDeviceNodeToText)(const DevicePathProtocol*, bool display_only,
                                             bool allow_shortcuts);
  char16_t*(EFIAPI* ConvertDevicePathToText)(const DevicePathProtocol*, bool display_only,
                                             bool allow_shortcuts);
};

}  // namespace efi
