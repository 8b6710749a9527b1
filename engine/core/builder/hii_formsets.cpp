#include "engine/core/builder/hii_formsets.h"

#include "platform/buffer.h"
#include "platform/byte_reader.h"
#include "platform/device_path.h"
#include "platform/pool.h"
#include "platform/services.h"

namespace engine {
namespace {

Result<Buffer> ExportPackageList(efi::HiiHandle handle) {
  const auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  if (!database || !handle) return Status::NotFound;
  size_t size = 0;
  efi::HiiPackageListHeader probe;
  const Status status = database->ExportPackageLists(database, handle, &size, &probe);
  if (status != Status::BufferTooSmall) return status;
  ASSIGN_OR_RETURN(Buffer list, Buffer::Allocate(size));
  RETURN_IF_ERROR(database->ExportPackageLists(
      database, handle, &size, reinterpret_cast<efi::HiiPackageListHeader*>(list.data())));
  return list;
}

}  // namespace

std::vector<efi::HiiHandle> ListAllHiiHandles(efi::HiiPackageType type) {
  const auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  if (!database) return {};
  std::vector<efi::HiiHandle> handles;
  size_t size = 0;
  Status status;
  do {
    handles.resize(size / sizeof(efi::HiiHandle));
    status = database->ListPackageLists(database, type, nullptr, &size, handles.data());
  } while (status == Status::BufferTooSmall && size / sizeof(efi::HiiHandle) > handles.size());
  handles.resize(IsError(status) ? 0 : size / sizeof(efi::HiiHandle));
  return handles;
}

Result<Ref<FormsPackage>> ReadFormsetFromHii(efi::HiiHandle handle) {
  ASSIGN_OR_RETURN(const Buffer list, ExportPackageList(handle));
  return FindFormsPackage(list.bytes());
}

Result<Ref<FormsPackage>> FindFormsPackage(Bytes package_list) {
  ByteReader reader(package_list);
  reader.Skip(sizeof(efi::HiiPackageListHeader));
  while (const auto header = ReadAt<efi::HiiPackageHeader>(reader.PeekRest())) {
    if (header->Type == efi::HiiPackageType::Forms) return FormsPackage::Parse(reader.PeekRest());
    if (header->Type == efi::HiiPackageType::End || header->Length < sizeof(*header)) break;
    reader.Skip(header->Length);
  }
  return Status::NotFound;
}

efi::HiiHandle NextHiiHandleWithGuid(const Guid& package_list, size_t& occurrence) {
  size_t seen = 0;
  for (efi::HiiHandle handle : ListAllHiiHandles()) {
    const Result<Buffer> list = ExportPackageList(handle);
    if (!list || ReadAt<Guid>(list->bytes()) != package_list || seen++ != occurrence) continue;
    ++occurrence;
    return handle;
  }
  return nullptr;
}

Result<efi::Handle> GetDriverHandle(efi::HiiHandle handle) {
  const auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  if (!database) return Status::NotFound;
  efi::Handle driver = nullptr;
  RETURN_IF_ERROR(database->GetPackageListHandle(database, handle, &driver));
  return driver;
}

Text DevicePathText(efi::HiiHandle handle) {
  const auto* converter = LocateProtocol<efi::DevicePathToTextProtocol>();
  const Result<DevicePath> path = DevicePath::OfHandle(GetDriverHandle(handle).value_or(nullptr));
  if (!converter || !path) return {};
  return TakePoolText(converter->ConvertDevicePathToText(path->get(), false, false));
}

}  // namespace engine
