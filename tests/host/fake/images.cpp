#include "tests/host/fake/images.h"

#include <algorithm>

#include "platform/byte_writer.h"
#include "platform/efi/file_system.h"
#include "platform/firmware_volume.h"
#include "platform/scope_guard.h"
#include "platform/services.h"
#include "tests/host/fake/firmware_volume.h"
#include "tests/host/fake/handle_database.h"

namespace fake {
namespace {

constexpr std::string_view kExecutableMark = "MZ fake executable";

Result<ByteVector> ReadFromVolume(const LocatedDevice& device) {
  const auto file = device.rest.Find<efi::FirmwareFileNode>();
  if (!file) return Status::NotFound;
  ASSIGN_OR_RETURN(const Buffer section,
                   ReadFirmwareSection(device.handle, file->FileName, efi::SectionType::Pe32));
  return ToVector(section);
}

Result<ByteVector> ReadFromFileSystem(const LocatedDevice& device) {
  Text name;
  for (const DevicePathNode& node : device.rest.Nodes()) {
    if (!node.Is(efi::NodeKind::FilePath)) return Status::NotFound;
    name += u"\\" + TextFromField(node.data);
  }
  auto* file_system = HandleProtocol<efi::SimpleFileSystemProtocol>(device.handle);
  efi::FileProtocol* root = nullptr;
  RETURN_IF_ERROR(file_system->OpenVolume(file_system, &root));
  const ScopeGuard close_root(
      [&] { IgnoreStatus(root->Close(root), "what is let go of here is forgotten either way"); });
  efi::FileProtocol* file = nullptr;
  RETURN_IF_ERROR(root->Open(root, &file, name.c_str(), efi::kFileModeRead, 0));
  const ScopeGuard close_file(
      [&] { IgnoreStatus(file->Close(file), "what is let go of here is forgotten either way"); });

  uint64_t length = 0;
  if (IsError(file->SetPosition(file, efi::kEndOfFilePosition))) return Status::NotFound;
  IgnoreStatus(file->GetPosition(file, &length),
               "what is read stays as it was set before the call");
  IgnoreStatus(file->SetPosition(file, 0),
               "the fake goes on whatever this returns, as the firmware does");
  ByteVector contents(length);
  RETURN_IF_ERROR(file->Read(file, &length, contents.data()));
  return contents;
}

Result<ByteVector> ReadFromLoadFile(const LocatedDevice& device) {
  auto* loader = HandleProtocol<efi::LoadFileProtocol>(device.handle);
  size_t size = 0;
  IgnoreStatus(loader->LoadFile(loader, device.rest.get(), true, &size, nullptr),
               "the fake goes on whatever this returns, as the firmware does");
  ByteVector contents(size);
  RETURN_IF_ERROR(loader->LoadFile(loader, device.rest.get(), true, &size, contents.data()));
  return contents;
}

Result<ByteVector> ReadImage(const DevicePath& path, LocatedDevice& device) {
  const std::pair<Guid, Result<ByteVector> (*)(const LocatedDevice&)> sources[] = {
      {efi::FirmwareVolume2Protocol::kGuid, ReadFromVolume},
      {efi::SimpleFileSystemProtocol::kGuid, ReadFromFileSystem},
      {efi::LoadFileProtocol::kGuid, ReadFromLoadFile}};
  for (const auto& [protocol, read] : sources) {
    if (const auto found = LocateDevicePath(protocol, path)) return read(device = *found);
  }
  return Status::NotFound;
}

}  // namespace

void Images::Fill(efi::BootServices& table) {
  table.LoadImage = FAKE_SERVICE(Images::Load);
  table.StartImage = FAKE_SERVICE(Images::Start);
  table.UnloadImage = FAKE_SERVICE(Images::Unload);
}

ByteVector Images::MakeExecutable(Program program, efi::MemoryType code_type) {
  programs_.push_back(std::move(program));
  return ByteWriter()
      .TerminatedAscii(kExecutableMark)
      .U32(programs_.size() - 1)
      .Write(code_type)
      .Take();
}

efi::Handle Images::AddDispatched(const Guid& file) {
  const DevicePath path = DevicePath().Append(efi::FirmwareFileNode{file});
  return Add(nullptr, FirmwareVolume::Get().handle(), path, nullptr).handle;
}

size_t Images::LoadedCount() const {
  return std::count_if(loaded_.begin(), loaded_.end(),
                       [](const Image& image) { return image.protocol.ParentHandle; });
}

Images::Image& Images::Add(efi::Handle parent, efi::Handle device, DevicePath file,
                           Program program) {
  Image& image = loaded_.emplace_back(Image{nullptr, std::move(file), std::move(program)});
  image.protocol = {.Revision = 0x1000,
                    .ParentHandle = parent,
                    .SystemTable = &SystemTable(),
                    .DeviceHandle = device,
                    .FilePath = image.file.get(),
                    .ImageCodeType = efi::MemoryType::BootServicesCode};
  IgnoreStatus(InstallProtocol(image.handle, image.protocol),
               "the fake goes on whatever this returns, as the firmware does");
  return image;
}

Images::Image* Images::Find(efi::Handle handle) {
  for (Image& image : loaded_) {
    if (image.handle == handle) return &image;
  }
  return nullptr;
}

Status Images::Load(bool, efi::Handle parent, const efi::DevicePathProtocol* raw_path,
                    const void* source, size_t source_size, efi::Handle* image) {
  if (!Find(parent) || !image) return Status::InvalidParameter;
  const DevicePath path = DevicePath::Copy(raw_path).value_or({});
  LocatedDevice device{nullptr, path};
  ByteVector contents = ToVector(BytesAt(source, source_size));
  if (!source) {
    ASSIGN_OR_RETURN(contents, ReadImage(path, device));
  }

  ByteReader reader(contents);
  if (reader.TerminatedAscii() != kExecutableMark) return Status::Unsupported;
  const uint32_t program = reader.U32();
  if (program >= programs_.size()) return Status::LoadError;
  if (on_load) RETURN_IF_ERROR(on_load(path));
  Image& loaded = Add(parent, device.handle, device.rest, programs_[program]);
  loaded.protocol.ImageCodeType = reader.Read<efi::MemoryType>();
  *image = loaded.handle;
  return Status::Success;
}

Status Images::Start(efi::Handle handle, size_t* exit_data_size, char16_t** exit_data) {
  Image* image = Find(handle);
  if (!image || !image->program) return Status::InvalidParameter;
  if (exit_data_size) *exit_data_size = 0;
  if (exit_data) *exit_data = nullptr;
  const Status status = std::exchange(image->program, nullptr)(handle);
  if (IsError(status) || image->protocol.ImageCodeType == efi::MemoryType::LoaderCode)
    IgnoreStatus(Unload(handle), "the fake goes on whatever this returns, as the firmware does");
  return status;
}

Status Images::Unload(efi::Handle handle) {
  if (!Find(handle)) return Status::InvalidParameter;
  HandleDatabase::Get().Remove(handle);
  loaded_.remove_if([&](const Image& image) { return image.handle == handle; });
  return Status::Success;
}

}  // namespace fake
