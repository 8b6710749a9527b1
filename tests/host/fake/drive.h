#pragma once

#include <functional>
#include <list>

#include "platform/device_path.h"
#include "platform/efi/block_io.h"
#include "platform/efi/file_system.h"

namespace fake {

// A drive with one partition and a file system in memory. Paths have backslashes and ignore case.
class Drive {
 public:
  enum class Bus { Usb, Sata };

  Drive(Bus bus, uint8_t port, Text label);
  Drive(const Drive&) = delete;
  ~Drive();

  // Publishes the disk's handle and the partition's; Machine does this at power-on.
  void Plug();
  void Unplug();

  efi::Handle disk_handle() const { return disk_handle_; }
  efi::Handle volume_handle() const { return volume_handle_; }
  const DevicePath& disk_path() const { return disk_path_; }
  DevicePath VolumePath() const { return DevicePath(disk_path_).Append(partition_); }
  DevicePath FilePath(TextView file) const { return VolumePath().AppendFile(file); }
  const efi::HardDriveNode& partition() const { return partition_; }

  // Both make the folders on the way.
  void AddFile(TextView path, Bytes contents);
  void AddFolder(TextView path);

  // Nothing when there is no such file.
  std::optional<ByteVector> File(TextView path) const;

  // The paths of all files, from the root, in the order made.
  std::vector<Text> Files() const;

  size_t open_files() const;

  bool read_only = false;
  uint64_t capacity = 64 * 1024 * 1024;

  // Sees every write first; an error refuses it.
  std::function<Status(TextView path)> on_write;
  // Sees every rename first, with the old path; an error refuses it.
  std::function<Status(TextView path)> on_rename;

  // What Block I/O and Disk I/O show; it has nothing to do with the files.
  ByteVector raw_contents = ByteVector(4096);

 private:
  struct Node {
    Text path;  // Without a backslash at either end; empty for the root.
    bool is_folder;
    ByteVector contents;
    bool deleted = false;
  };
  class OpenFile;
  template <typename Protocol>
  struct Owned : Protocol {
    Drive* drive;
  };

  Node* Find(TextView path) const;
  uint64_t FreeSpace() const;
  efi::FileProtocol* Open(Node& node, bool writable);

  static Status EFIAPI OpenVolume(efi::SimpleFileSystemProtocol* self, efi::FileProtocol** root);
  static Status EFIAPI ReadBlocks(efi::BlockIoProtocol*, uint32_t, uint64_t, size_t, void*);
  static Status EFIAPI WriteBlocks(efi::BlockIoProtocol*, uint32_t, uint64_t, size_t, const void*);
  static Status EFIAPI ReadDisk(efi::DiskIoProtocol*, uint32_t, uint64_t, size_t, void*);
  static Status EFIAPI WriteDisk(efi::DiskIoProtocol*, uint32_t, uint64_t, size_t, const void*);

  Text label_;
  DevicePath disk_path_;
  efi::HardDriveNode partition_;
  mutable std::list<Node> nodes_;
  std::list<OpenFile> open_files_;
  efi::Handle disk_handle_ = nullptr;
  efi::Handle volume_handle_ = nullptr;
  efi::BlockIoMedia disk_media_{};
  efi::BlockIoMedia volume_media_{};
  Owned<efi::BlockIoProtocol> disk_blocks_{};
  Owned<efi::BlockIoProtocol> volume_blocks_{};
  Owned<efi::DiskIoProtocol> disk_io_{};
  Owned<efi::SimpleFileSystemProtocol> file_system_{};
};

}  // namespace fake
