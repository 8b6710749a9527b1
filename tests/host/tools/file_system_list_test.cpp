#include "tools/files/file_system_list.h"

#include <gtest/gtest.h>

namespace {

using efi::NodeKind;

constexpr uint8_t kMediaData[40] = {};

DevicePath Path(std::initializer_list<NodeKind> kinds) {
  DevicePath path;
  path.Append(efi::AcpiNode{efi::AcpiNode::kPciRootHid}).Append(efi::PciNode{0, 3});
  for (const NodeKind kind : kinds) path.Append(kind, kMediaData);
  return path;
}

TEST(FileSystemListTest, OnlyDisksBehindAUsbPortCountAsUsb) {
  const struct {
    const char* name;
    DevicePath path;
    bool is_usb;
  } cases[] = {
      {"stick", Path({NodeKind::Usb, NodeKind::HardDrive}), true},
      {"stick behind a hub", Path({NodeKind::Usb, NodeKind::Usb, NodeKind::HardDrive}), true},
      {"disc in a USB drive", Path({NodeKind::Usb, NodeKind::CdRom}), false},
      {"USB bridge behind a disk port", Path({NodeKind::Sata, NodeKind::Usb}), false},
      {"disk port", Path({NodeKind::Sata, NodeKind::HardDrive}), false},
      {"no device", DevicePath(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(tools::LiesOnUsb(c.path), c.is_usb) << c.name;
}

}  // namespace
