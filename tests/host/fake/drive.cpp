/*
 * Emulates a disk with one volume and serves it as Block I/O, Disk I/O and a file system. Block
 * calls go through the Disk I/O functions to `raw_contents`, while files live in `nodes_`; the two
 * stores are separate, so writing one does not change the other. OpenVolume hands out the root as
 * an OpenFile, whose DoOpen makes further ones, and `open_files_` owns them until they close.
 * Changes made through an OpenFile first pass SeeWrite, where a test's hook can refuse them,
 * whereas AddFile, AddFolder and Erase act directly. Configure capacity and write protection
 * before Plug, which copies them into the media descriptions.
 */
#include "tests/host/fake/drive.h"

#include "platform/byte_writer.h"
#include "platform/services.h"
#include "tests/host/fake/handle_database.h"
#include "tests/host/fake/memory.h"

namespace fake {
namespace {

constexpr uint32_t kBlockSize = 512;
constexpr uint8_t kGuidPartitionTable = 2;

// Paths are stored without a leading separator and the root is the empty path, so a name with no
// separator has the root as its parent.
TextView ParentOf(TextView path) {
  const size_t separator = path.rfind(u'\\');
  return path.substr(0, separator == TextView::npos ? 0 : separator);
}

// With no separator, rfind gives npos, and adding 1 wraps it to 0: the whole path is the name.
TextView NameOf(TextView path) { return path.substr(path.rfind(u'\\') + 1); }

// Walks `name` step by step from `folder`, or from the root if it starts with a separator. Folder
// "a\b" with name "..\c" shrinks to "a" and then grows to "a\c". At the root, ".." stays there.
Text Resolve(TextView folder, TextView name) {
  Text path(name.starts_with(u'\\') ? u"" : folder);
  while (!name.empty()) {
    const TextView step = name.substr(0, name.find(u'\\'));
    // Drops the step and its separator; the minimum covers the last step, which has no separator
    // after it.
    name.remove_prefix(std::min(step.size() + 1, name.size()));
    if (step == u"..") {
      path.resize(ParentOf(path).size());
    } else if (!step.empty() && step != u".") {
      path.append(path.empty() ? u"" : u"\\").append(step);
    }
  }
  return path;
}

Status EFIAPI FlushNothing(efi::BlockIoProtocol*) { return Status::Success; }

}  // namespace

// One open handle on a node. It refers to the node directly, so nodes must stay in place while
// handles exist; that is why deleting marks a node and does not remove it.
class Drive::OpenFile : public efi::FileProtocol {
 public:
  OpenFile(Drive& drive, Node& node, bool writable)
      : FileProtocol{0x10000,
                     Call<&OpenFile::DoOpen>,
                     Call<&OpenFile::DoClose>,
                     Call<&OpenFile::DoDelete>,
                     Call<&OpenFile::DoRead>,
                     Call<&OpenFile::DoWrite>,
                     Call<&OpenFile::DoGetPosition>,
                     Call<&OpenFile::DoSetPosition>,
                     Call<&OpenFile::DoGetInfo>,
                     Call<&OpenFile::DoSetInfo>,
                     Call<&OpenFile::DoFlush>},
        drive_(drive),
        node_(node),
        writable_(writable) {}

 private:
  // Turns the protocol's C-style function pointers into member calls. The cast holds because the
  // protocol handed out is the base of an OpenFile.
  template <auto Method, typename... Arguments>
  static Status EFIAPI Call(efi::FileProtocol* self, Arguments... arguments) {
    return (static_cast<OpenFile*>(self)->*Method)(arguments...);
  }

  // The physical size is rounded up to whole blocks, so 513 bytes occupy 1024. The modification
  // time is fixed, which keeps results independent of the host's clock.
  static ByteVector Describe(const Node& node, TextView name) {
    ByteWriter info;
    info.Write(
        efi::FileInfo{.FileSize = node.contents.size(),
                      .PhysicalSize = AlignUp(node.contents.size(), kBlockSize),
                      .ModificationTime = {2024, 1, 2, 3, 4, 6},
                      .Attribute = node.is_folder ? efi::kFileDirectory : efi::kFileArchive});
    // The total length is known only once the name is written, so it is patched into the first
    // field afterwards.
    info.TerminatedText(name).Patch<uint64_t>(0, info.size());
    return info.Take();
  }

  Status CheckWritable() { return writable_ ? Status::Success : Status::AccessDenied; }

  Status DoFlush() {
    RETURN_IF_ERROR(CheckWritable());
    return drive_.SeeWrite(node_.path);
  }

  Status Resize(uint64_t size) {
    RETURN_IF_ERROR(CheckWritable());
    RETURN_IF_ERROR(drive_.SeeWrite(node_.path));
    // FreeSpace already leaves out this file's present bytes, so they are added back. With a
    // capacity of 1000, this file at 300 and others at 200, 500 are free and the file may grow to
    // 800.
    if (size > node_.contents.size() + drive_.FreeSpace()) return Status::VolumeFull;
    node_.contents.resize(size);
    return Status::Success;
  }

  Status DoOpen(efi::FileProtocol** opened, const char16_t* name, uint64_t mode,
                uint64_t attributes) {
    const bool writable = mode & efi::kFileModeWrite;
    const bool create = mode & efi::kFileModeCreate;
    // Opening needs the read bit, and creating needs the write bit as well.
    if (!(mode & efi::kFileModeRead) || (create && !writable)) return Status::InvalidParameter;
    if (TextView(name).find_first_of(u"\"*/:<>?|") != TextView::npos)
      return Status::InvalidParameter;
    if (writable && drive_.read_only) return Status::WriteProtected;

    // A relative name starts from this folder or, if this handle is a file, from the folder that
    // holds it.
    const Text path = Resolve(node_.is_folder ? node_.path : ParentOf(node_.path), name);
    Node* node = drive_.Find(path);
    if (!node) {
      const Node* parent = drive_.Find(ParentOf(path));
      // Creates just the last step of the path; its parent must already be a folder. If the node
      // exists, the create bit and the attributes have no effect.
      if (!create || !parent || !parent->is_folder) return Status::NotFound;
      RETURN_IF_ERROR(drive_.SeeWrite(path));
      node = &drive_.nodes_.emplace_back(Node{path, (attributes & efi::kFileDirectory) != 0});
    }
    *opened = drive_.Open(*node, writable);
    return Status::Success;
  }

  Status DoClose() {
    // Destroys this object, so no member may be touched afterwards.
    drive_.open_files_.remove_if([this](const OpenFile& file) { return &file == this; });
    return Status::Success;
  }

  Status DoDelete() {
    // The result is kept in a local variable because DoClose destroys this object. The handle is
    // closed even when the deletion is refused.
    const bool deleted = node_.deleted = writable_ && IsOk(drive_.SeeWrite(node_.path));
    IgnoreStatus(DoClose(), "what is let go of here is forgotten either way");
    return deleted ? Status::Success : Status::WarnDeleteFailure;
  }

  Status DoRead(size_t* size, void* data) {
    if (node_.is_folder) return ReadEntry(size, data);
    // Exactly at the end, a read succeeds with 0 bytes; beyond it, it fails. A read across the end
    // is cut short: at position 8 of 10 bytes, asking for 4 gives 2.
    if (position_ > node_.contents.size()) return Status::DeviceError;
    *size = CopyBytes(MutableBytesAt(data, *size), Bytes(node_.contents).subspan(position_));
    position_ += *size;
    return Status::Success;
  }

  // For a folder, `position_` counts entries, not bytes. The list is built anew on each call, and
  // the root has no "." or "..".
  Status ReadEntry(size_t* size, void* data) {
    std::vector<ByteVector> entries;
    if (!node_.path.empty()) entries = {Describe(node_, u"."), Describe(node_, u"..")};
    for (const Node& node : drive_.nodes_) {
      // The root's parent also comes out as the empty path, so without this check the root would
      // list itself.
      if (node.deleted || node.path.empty()) continue;
      if (EqualsIgnoringCase(ParentOf(node.path), node_.path)) {
        entries.push_back(Describe(node, NameOf(node.path)));
      }
    }
    if (position_ >= entries.size()) return CopyOut({}, size, data);
    RETURN_IF_ERROR(CopyOut(entries[position_], size, data));
    // Moves on only after a successful copy, so a caller whose buffer was too small can retry and
    // get the same entry.
    ++position_;
    return Status::Success;
  }

  Status DoWrite(size_t* size, const void* data) {
    // The reported size is zeroed at once, so that a call that fails below reports nothing
    // written.
    const Bytes written = BytesAt(data, std::exchange(*size, 0));
    if (node_.is_folder) return Status::Unsupported;
    // The maximum keeps what lies behind the write. In a file of 10 bytes, 4 bytes at position 8
    // make it 12, while 4 at position 2 leave it at 10. Resize also checks for write access and
    // calls the hook, even when the size stays the same.
    RETURN_IF_ERROR(Resize(std::max(node_.contents.size(), position_ + written.size())));
    *size = CopyBytes(MutableBytes(node_.contents).subspan(position_), written);
    position_ += *size;
    return Status::Success;
  }

  Status DoGetPosition(uint64_t* position) {
    *position = position_;
    return node_.is_folder ? Status::Unsupported : Status::Success;
  }

  Status DoSetPosition(uint64_t position) {
    // A folder can only be rewound, which starts its listing again.
    if (node_.is_folder && position != 0) return Status::Unsupported;
    // A file's position may lie past its end: a read there fails, and a write extends the file up
    // to it.
    position_ = position == efi::kEndOfFilePosition ? node_.contents.size() : position;
    return Status::Success;
  }

  Status DoGetInfo(const Guid* type, size_t* size, void* data) {
    if (*type == efi::FileInfo::kGuid)
      return CopyOut(Describe(node_, NameOf(node_.path)), size, data);
    ByteWriter info;
    if (*type == efi::FileSystemInfo::kGuid) {
      info.Write(
          efi::FileSystemInfo{.Size = sizeof(efi::FileSystemInfo) + 2 * (drive_.label_.size() + 1),
                              .ReadOnly = drive_.read_only,
                              .VolumeSize = drive_.capacity,
                              .FreeSpace = drive_.FreeSpace(),
                              .BlockSize = kBlockSize});
    } else if (*type != efi::kVolumeLabelInfoGuid) {
      return Status::Unsupported;
    }
    // Shared by two types: the file system information is followed by the label, and the volume
    // label information is the label alone.
    return CopyOut(info.TerminatedText(drive_.label_).bytes(), size, data);
  }

  // Resizes and renames.
  Status DoSetInfo(const Guid* type, size_t size, const void* data) {
    if (*type != efi::FileInfo::kGuid || node_.is_folder) return Status::Unsupported;
    ByteReader reader(BytesAt(data, size));
    const auto info = reader.Read<efi::FileInfo>();
    // A plain name stays in the same folder, while one with a path moves the file.
    const Text path = Resolve(ParentOf(node_.path), reader.TerminatedText());
    if (!reader.ok() || info.Size > size) return Status::BadBufferSize;
    // Find ignores case, so it can return this very node; allowing that lets a rename change
    // nothing but the case.
    if (const Node* other = drive_.Find(path); other && other != &node_)
      return Status::AccessDenied;
    if (path != node_.path && drive_.on_rename) RETURN_IF_ERROR(drive_.on_rename(node_.path));
    RETURN_IF_ERROR(Resize(info.FileSize));
    // Comes last, so that a refusal from the rename hook or from Resize leaves the old name in
    // place.
    node_.path = path;
    return Status::Success;
  }

  Drive& drive_;
  Node& node_;
  bool writable_;
  uint64_t position_ = 0;
};

// The root comes first in `nodes_`, where OpenVolume expects it. Bus and port go into the
// partition data, so drives that differ in them get different paths.
Drive::Drive(Bus bus, uint8_t port, Text label)
    : label_(std::move(label)),
      partition_{1,
                 2048,
                 131072,
                 {static_cast<uint8_t>(bus), port, 0x5A},
                 kGuidPartitionTable,
                 kGuidPartitionTable},
      nodes_{{u"", true}} {
  disk_path_.Append(efi::AcpiNode{efi::AcpiNode::kPciRootHid});
  if (bus == Bus::Usb) {
    disk_path_.Append(efi::PciNode{0, 3}).Append(efi::UsbNode{port, 0});
  } else {
    disk_path_.Append(efi::PciNode{2, 0x1F}).Append(efi::SataNode{port, 0xFFFF, 0});
  }
  disk_media_ = {.RemovableMedia = bus == Bus::Usb, .MediaPresent = true, .BlockSize = kBlockSize};
  // Each protocol structure is followed by a pointer to its drive, which the static functions use
  // to get back from `self`. These pointers tie the structures to this object's address.
  disk_blocks_ = {{0x10000, &disk_media_, nullptr, ReadBlocks, WriteBlocks, FlushNothing}, this};
  // The volume shares the disk's functions, so block 0 of either is the start of `raw_contents`.
  volume_blocks_ = disk_blocks_;
  volume_blocks_.Media = &volume_media_;
  disk_io_ = {{0x10000, ReadDisk, WriteDisk}, this};
  file_system_ = {{0x10000, OpenVolume}, this};
}

// Defined here because OpenFile is a complete type only in this file.
Drive::~Drive() = default;

void Drive::Plug() {
  // Handles from an earlier plugging do not survive a new one.
  open_files_.clear();
  disk_media_.ReadOnly = read_only;
  // The number of the last block, not the count: 1048576 bytes are 2048 blocks, so it is 2047.
  disk_media_.LastBlock = capacity / kBlockSize - 1;
  // Copied after the fields above are set, so that the volume reports the same size and write
  // protection.
  volume_media_ = disk_media_;
  volume_media_.LogicalPartition = true;

  disk_handle_ = HandleDatabase::Get().AddDevice(disk_path_);
  IgnoreStatus(InstallProtocol(disk_handle_, disk_blocks_),
               "the fake goes on whatever this returns, as the firmware does");
  IgnoreStatus(InstallProtocol(disk_handle_, disk_io_),
               "the fake goes on whatever this returns, as the firmware does");
  volume_handle_ = HandleDatabase::Get().AddDevice(VolumePath());
  IgnoreStatus(InstallProtocol(volume_handle_, volume_blocks_),
               "the fake goes on whatever this returns, as the firmware does");
  IgnoreStatus(InstallProtocol(volume_handle_, disk_io_),
               "the fake goes on whatever this returns, as the firmware does");
  IgnoreStatus(InstallProtocol(volume_handle_, file_system_),
               "the fake goes on whatever this returns, as the firmware does");
}

// Handles still open stay in `open_files_` until they are closed or the drive is plugged in again.
void Drive::Unplug() {
  HandleDatabase::Get().Remove(volume_handle_);
  HandleDatabase::Get().Remove(disk_handle_);
}

// Creates the folders it needs and replaces the contents of a file that exists. Neither the
// capacity nor the write hook is consulted.
void Drive::AddFile(TextView name, Bytes contents) {
  const Text path = Resolve(u"", name);
  AddFolder(ParentOf(path));
  if (!Find(path)) nodes_.push_back({path, false});
  Find(path)->contents = ToVector(contents);
}

void Drive::AddFolder(TextView name) {
  const Text path = Resolve(u"", name);
  if (Find(path)) return;
  // The recursion ends at the latest at the root, which Find knows by its empty path.
  AddFolder(ParentOf(path));
  nodes_.push_back({path, true});
}

void Drive::Erase() {
  // The root is spared, since lookups and AddFolder depend on it.
  for (Node& node : nodes_) node.deleted = !node.path.empty();
}

std::optional<ByteVector> Drive::File(TextView path) const {
  const Node* node = Find(Resolve(u"", path));
  return node && !node->is_folder ? std::optional(node->contents) : std::nullopt;
}

std::vector<Text> Drive::Files() const {
  std::vector<Text> paths;
  for (const Node& node : nodes_) {
    if (!node.deleted && !node.is_folder) paths.push_back(u"\\" + node.path);
  }
  return paths;
}

size_t Drive::open_files() const { return open_files_.size(); }

Drive::Node* Drive::Find(TextView path) const {
  for (Node& node : nodes_) {
    // Deleted nodes are passed over, so a file may be created again under an old name as a new
    // node.
    if (!node.deleted && EqualsIgnoringCase(node.path, path)) return &node;
  }
  return nullptr;
}

uint64_t Drive::FreeSpace() const {
  uint64_t used = 0;
  for (const Node& node : nodes_) used += node.deleted ? 0 : node.contents.size();
  // AddFile can store more than the capacity; the minimum then makes this 0 where the subtraction
  // would wrap around.
  return capacity - std::min(used, capacity);
}

Status Drive::SeeWrite(TextView path) const { return on_write ? on_write(path) : Status::Success; }

efi::FileProtocol* Drive::Open(Node& node, bool writable) {
  return &open_files_.emplace_back(*this, node, writable);
}

Status EFIAPI Drive::OpenVolume(efi::SimpleFileSystemProtocol* self, efi::FileProtocol** root) {
  Drive& drive = *static_cast<Owned<efi::SimpleFileSystemProtocol>*>(self)->drive;
  *root = drive.Open(drive.nodes_.front(), false);
  return Status::Success;
}

Status EFIAPI Drive::ReadBlocks(efi::BlockIoProtocol* self, uint32_t media, uint64_t block,
                                size_t size, void* data) {
  // Takes whole blocks only; ReadDisk then checks the range in bytes.
  if (size % kBlockSize != 0) return Status::BadBufferSize;
  Drive& drive = *static_cast<Owned<efi::BlockIoProtocol>*>(self)->drive;
  return ReadDisk(&drive.disk_io_, media, block * kBlockSize, size, data);
}

Status EFIAPI Drive::WriteBlocks(efi::BlockIoProtocol* self, uint32_t media, uint64_t block,
                                 size_t size, const void* data) {
  if (size % kBlockSize != 0) return Status::BadBufferSize;
  Drive& drive = *static_cast<Owned<efi::BlockIoProtocol>*>(self)->drive;
  return WriteDisk(&drive.disk_io_, media, block * kBlockSize, size, data);
}

Status EFIAPI Drive::ReadDisk(efi::DiskIoProtocol* self, uint32_t, uint64_t offset, size_t size,
                              void* data) {
  const Drive& drive = *static_cast<Owned<efi::DiskIoProtocol>*>(self)->drive;
  if (!FitsWithin(offset, size, drive.capacity)) return Status::InvalidParameter;
  const Bytes stored = drive.raw_contents;
  // `raw_contents` may be shorter than the capacity, so the buffer is wiped first and then
  // receives what is stored. With 100 bytes stored, reading 20 at offset 90 copies 10 and leaves
  // the rest wiped.
  WipeBytes(MutableBytesAt(data, size));
  CopyBytes(MutableBytesAt(data, size), stored.subspan(std::min(offset, stored.size())));
  return Status::Success;
}

Status EFIAPI Drive::WriteDisk(efi::DiskIoProtocol* self, uint32_t, uint64_t offset, size_t size,
                               const void* data) {
  Drive& drive = *static_cast<Owned<efi::DiskIoProtocol>*>(self)->drive;
  if (!FitsWithin(offset, size, drive.capacity)) return Status::InvalidParameter;
  if (drive.read_only) return Status::WriteProtected;
  // Grows just far enough to hold this write. The range check above keeps it within the capacity,
  // and the subspan below needs the new size.
  drive.raw_contents.resize(std::max(drive.raw_contents.size(), offset + size));
  CopyBytes(MutableBytes(drive.raw_contents).subspan(offset), BytesAt(data, size));
  return Status::Success;
}

}  // namespace fake
