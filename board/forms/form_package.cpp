#include "board/forms/form_package.h"

#include "board/forms/factory_settings.h"
#include "platform/byte_writer.h"
#include "platform/services.h"

namespace board {

Result<efi::HiiHandle> PublishForms(efi::Handle driver, const Guid& guid, Bytes forms,
                                    Bytes strings) {
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  if (!database) return Status::NotFound;

  ByteWriter list;
  list.Write(efi::HiiPackageListHeader{guid})
      .Append(forms)
      .Append(strings)
      .Write(efi::HiiPackageHeader{sizeof(efi::HiiPackageHeader), efi::HiiPackageType::End});
  list.Patch(offsetof(efi::HiiPackageListHeader, PackageLength),
             static_cast<uint32_t>(list.size()));

  efi::HiiHandle package = nullptr;
  RETURN_IF_ERROR(database->NewPackageList(
      database, reinterpret_cast<const efi::HiiPackageListHeader*>(list.bytes().data()), driver,
      &package));
  return package;
}

void SetText(efi::HiiHandle package, StringId id, const Text& value) {
  auto* strings = LocateProtocol<efi::HiiStringProtocol>();
  if (!strings) return;
  for (const char* language : kPlatformLanguages) {
    strings->SetString(strings, package, id, language, value.c_str(), nullptr);
  }
}

}  // namespace board
