#include "board/forms/form_package.h"

#include <string>

#include "board/forms/factory_settings.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/services.h"
#include "platform/variables/page_variables.h"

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
    IgnoreStatus(strings->SetString(strings, package, id, language, value.c_str(), nullptr),
                 "a language that refuses the string keeps the one it has");
  }
}

Text GetText(efi::HiiHandle package, StringId id) {
  auto* strings = LocateProtocol<efi::HiiStringProtocol>();
  if (!strings) return {};
  const Result<Buffer> chosen = ReadVariableAlloc(page_variable::kPlatformLang);
  const std::string language(chosen ? ByteReader(chosen->bytes()).TerminatedAscii() : "");
  for (const char* wanted : {language.c_str(), kPlatformLanguages[0]}) {
    size_t size = 0;
    char16_t probe = 0;
    if (strings->GetString(strings, wanted, package, id, &probe, &size, nullptr) !=
        Status::BufferTooSmall) {
      continue;
    }
    Text text(size / sizeof(char16_t), u'\0');
    if (IsOk(strings->GetString(strings, wanted, package, id, text.data(), &size, nullptr))) {
      return text.c_str();
    }
  }
  return {};
}

}  // namespace board
