#include "engine/boot/identity/device_path_text.h"

#include "engine/core/strings/hii_strings.h"
#include "platform/byte_reader.h"
#include "platform/format.h"
#include "strings/boot.h"

namespace boot {
namespace {

using efi::NodeKind;

constexpr size_t kMaxPathText = 511;
constexpr uint8_t kMbrSignature = 1;
constexpr uint8_t kGuidSignature = 2;
constexpr uint8_t kUsbPhysicalClass = 5;
constexpr uint8_t kUsbStorageClass = 8;
constexpr size_t kEthernetAddressSize = 6;

// Where the number that names a device lies in its node's data.
constexpr size_t kFibreChannelWwn = 4;
constexpr size_t kFibreChannelLun = 12;
constexpr size_t kInfiniBandDeviceId = 36;
constexpr size_t kIpv4LocalPort = 8;
constexpr size_t kIpv6LocalPort = 32;
constexpr size_t kUartBaudRate = 4;
constexpr size_t kIscsiLun = 4;

// Zero when the node is too short.
template <typename T>
T Field(const DevicePathNode& node, size_t offset = 0) {
  return ReadAt<T>(node.data, offset).value_or(T{});
}

Text HardDriveText(const efi::HardDriveNode& drive) {
  const uint32_t partition = drive.PartitionNumber;
  switch (drive.SignatureType) {
    case kMbrSignature:
      return FormatWideString(u"HD(Part%d,Sig%08X)", partition, *ReadAt<uint32_t>(drive.Signature));
    case kGuidSignature:
      return FormatWideString(u"HD(Part%d,Sig%g)", partition, *ReadAt<Guid>(drive.Signature));
    default:
      return FormatWideString(u"HD(Part%d,MBRType=%02x,SigType=%02x)", partition, drive.MbrType,
                              drive.SignatureType);
  }
}

Text NodeText(const DevicePathNode& node) {
  if (node.type() == efi::NodeType::Acpi || node.type() == efi::NodeType::End) return {};
  if (static_cast<uint8_t>(node.type()) == UINT8_MAX) return u"|";
  const auto first = Field<uint8_t>(node);
  const auto second = Field<uint8_t>(node, 1);
  switch (node.kind) {
    case NodeKind::Pci:
      return FormatWideString(u"PCI(%X|%X)\\", second, first);
    case NodeKind::PcCard:
      return FormatWideString(u"Pccard(Socket %x)\\", first);
    case NodeKind::HardwareVendor:
      return FormatWideString(u"VenHw(%g)\\", Field<Guid>(node));
    case NodeKind::Atapi:
      return FormatWideString(u"ATA(%s,%s)\\", first ? u"Sec" : u"Pri", second ? u"Sl" : u"Ma");
    case NodeKind::Scsi:
      return FormatWideString(u"SCSI(%x,%x)\\", Field<uint16_t>(node),
                              Field<uint16_t>(node, sizeof(uint16_t)));
    case NodeKind::Usb:
      return FormatWideString(u"USB(%x,%x)\\", first, second);
    case NodeKind::MessagingVendor:
      return FormatWideString(u"VenMsg(%g)\\", Field<Guid>(node));
    case NodeKind::HardDrive:
      return HardDriveText(Field<efi::HardDriveNode>(node));
    case NodeKind::CdRom:
      return FormatWideString(u"CDROM(Entry%x)\\", Field<uint32_t>(node));
    case NodeKind::MediaVendor:
      return FormatWideString(u"VenMedia(%g)\\", Field<Guid>(node));
    case NodeKind::FilePath:
      return TextFromField(node.data) + u'\\';
    default:
      return FormatWideString(u"DevicePath(Type %x, SubType %x)", node.type(),
                              efi::SubtypeOf(node.kind));
  }
}

template <typename... Arguments>
Text Name(StringId format, const Arguments&... arguments) {
  return FormatWideString(engine::GetText(format), arguments...);
}

Text IdeName(const efi::AtapiNode& node, bool is_sata) {
  constexpr StringId kPositions[] = {strings::PathPrimaryMaster, strings::PathPrimarySlave,
                                     strings::PathSecondaryMaster, strings::PathSecondarySlave};
  const unsigned position = (node.SlaveMaster != 0) + 2 * (node.PrimarySecondary != 0);
  return is_sata ? Name(strings::PathSataOnIde, position) : Name(kPositions[position]);
}

Text UsbClassName(uint8_t device_class) {
  if (device_class == kUsbPhysicalClass) return Name(strings::PathUsbPhysical, device_class);
  if (device_class == kUsbStorageClass) return Name(strings::PathUsbStorage, device_class);
  return Name(strings::PathUsbClass, device_class);
}

Text MacAddressName(const DevicePathNode& node) {
  Text address;
  for (size_t i = 0; i < kEthernetAddressSize; ++i) {
    address += FormatWideString(i ? u":%02X" : u"%02X", Field<uint8_t>(node, i));
  }
  return Name(strings::PathMac, address);
}

std::optional<Text> NodeName(const DevicePathNode& node, bool is_sata) {
  switch (node.kind) {
    case NodeKind::Atapi:
      return IdeName(Field<efi::AtapiNode>(node), is_sata);
    case NodeKind::Scsi:
      return Name(strings::PathScsi, Field<uint16_t>(node),
                  Field<uint16_t>(node, sizeof(uint16_t)));
    case NodeKind::FibreChannel:
      return Name(strings::PathFibreChannel, Field<uint64_t>(node, kFibreChannelWwn),
                  Field<uint64_t>(node, kFibreChannelLun));
    case NodeKind::Ieee1394:
      return Name(strings::Path1394);
    case NodeKind::Usb:
      return Name(strings::PathUsb, Field<uint8_t>(node));
    case NodeKind::I2o:
      return Name(strings::PathI2o, Field<uint32_t>(node));
    case NodeKind::InfiniBand:
      return Name(strings::PathInfiniBand, Field<uint64_t>(node, kInfiniBandDeviceId));
    case NodeKind::MessagingVendor:
      return Name(strings::PathVendor);
    case NodeKind::MacAddress:
      return MacAddressName(node);
    case NodeKind::Ipv4:
      return Name(strings::PathIpv4, Field<uint16_t>(node, kIpv4LocalPort));
    case NodeKind::Ipv6:
      return Name(strings::PathIpv6, Field<uint16_t>(node, kIpv6LocalPort));
    case NodeKind::Uart:
      return Name(strings::PathUart, Field<uint64_t>(node, kUartBaudRate));
    case NodeKind::UsbClass:
      return UsbClassName(Field<efi::UsbClassNode>(node).DeviceClass);
    case NodeKind::LogicalUnit:
      return Name(strings::PathUsbLogicalUnit, Field<uint8_t>(node));
    case NodeKind::Sata:
      return Name(strings::PathSata, Field<uint16_t>(node));
    case NodeKind::Iscsi:
      return Name(strings::PathIscsi, Field<uint64_t>(node, kIscsiLun));
    default:
      return std::nullopt;
  }
}

}  // namespace

Text DevicePathToText(const DevicePath& path) {
  Text text;
  for (const DevicePathNode& node : path.Nodes()) text += NodeText(node);
  return text.substr(0, kMaxPathText);
}

std::optional<Text> GetDeviceNameFromPath(const DevicePath& path, bool is_sata) {
  std::optional<Text> name;
  for (const DevicePathNode& node : path.Nodes()) {
    if (std::optional<Text> found = NodeName(node, is_sata)) name = std::move(found);
  }
  return name;
}

}  // namespace boot
