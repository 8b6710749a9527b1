#include "platform/firmware_volume.h"

#include "platform/pool.h"
#include "platform/services.h"

namespace {

bool HoldsFile(efi::Handle volume, const Guid& file) {
  auto* protocol = HandleProtocol<efi::FirmwareVolume2Protocol>(volume);
  size_t size = 0;
  efi::FileType type{};
  uint32_t attributes = 0;
  uint32_t authentication = 0;
  return IsOk(
      protocol->ReadFile(protocol, &file, nullptr, &size, &type, &attributes, &authentication));
}

}  // namespace

Result<Buffer> ReadFirmwareSection(efi::Handle volume, const Guid& file, efi::SectionType type,
                                   size_t instance) {
  auto* protocol = HandleProtocol<efi::FirmwareVolume2Protocol>(volume);
  if (!protocol) return Status::NotFound;
  void* data = nullptr;
  size_t size = 0;
  uint32_t authentication = 0;
  RETURN_IF_ERROR(
      protocol->ReadSection(protocol, &file, type, instance, &data, &size, &authentication));
  const PoolPtr<void> owner(data);
  return Buffer::CopyOf(BytesAt(data, size));
}

Result<Buffer> ReadFirmwareSection(const Guid& file, efi::SectionType type, size_t instance) {
  for (const efi::Handle volume : LocateHandles<efi::FirmwareVolume2Protocol>()) {
    Result<Buffer> section = ReadFirmwareSection(volume, file, type, instance);
    if (section.status() != Status::NotFound) return section;
  }
  return Status::NotFound;
}

Result<DevicePath> FirmwareFilePath(const Guid& file) {
  for (const efi::Handle volume : LocateHandles<efi::FirmwareVolume2Protocol>()) {
    if (!HoldsFile(volume, file)) continue;
    ASSIGN_OR_RETURN(DevicePath path, DevicePath::OfHandle(volume));
    return path.Append(efi::FirmwareFileNode{file});
  }
  return Status::NotFound;
}
