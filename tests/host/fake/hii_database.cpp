#include "tests/host/fake/hii_database.h"

#include <algorithm>

#include "platform/byte_writer.h"
#include "platform/device_path.h"
#include "platform/services.h"
#include "tests/host/fake/memory.h"
#include "tests/host/fake/project_files.h"

namespace fake {
namespace {

using efi::HiiNotifyType;
using efi::HiiPackageType;

enum class StringBlock : uint8_t { End = 0x00, Ucs2 = 0x14, Skip2 = 0x21, Skip1 = 0x22 };
constexpr size_t kStringBlocksField = 8;
constexpr size_t kLanguageField = 46;

HiiPackageType TypeOf(Bytes package) { return ReadAt<efi::HiiPackageHeader>(package)->Type; }

ByteVector MakePackage(HiiPackageType type, Bytes data) {
  const efi::HiiPackageHeader header{static_cast<uint32_t>(sizeof header + data.size()), type};
  return ByteWriter().Write(header).Append(data).Take();
}

StringId LastId(const std::map<StringId, Text>& strings) {
  return strings.empty() ? StringId::None : strings.rbegin()->first;
}

}  // namespace

ByteVector MakePackageList(const Guid& guid, Bytes packages) {
  ByteWriter list;
  list.Write(guid).U32(0).Append(packages).Append(MakePackage(HiiPackageType::End, {}));
  list.Patch<uint32_t>(sizeof guid, list.size());
  return list.Take();
}

efi::HiiHandle RegisterPackageList(const Guid& guid, Bytes packages, efi::Handle driver) {
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  const ByteVector list = MakePackageList(guid, packages);
  efi::HiiHandle handle = nullptr;
  const auto* header = reinterpret_cast<const efi::HiiPackageListHeader*>(list.data());
  return database && !IsError(database->NewPackageList(database, header, driver, &handle))
             ? handle
             : nullptr;
}

void HiiDatabase::Install() {
  database_ = {.NewPackageList = FAKE_MEMBER(HiiDatabase::NewList),
               .RemovePackageList = FAKE_MEMBER(HiiDatabase::RemoveList),
               .UpdatePackageList = FAKE_MEMBER(HiiDatabase::UpdateList),
               .ListPackageLists = FAKE_MEMBER(HiiDatabase::ListLists),
               .ExportPackageLists = FAKE_MEMBER(HiiDatabase::Export),
               .RegisterPackageNotify = FAKE_MEMBER(HiiDatabase::Register),
               .UnregisterPackageNotify = FAKE_MEMBER(HiiDatabase::Unregister),
               .GetPackageListHandle = FAKE_MEMBER(HiiDatabase::GetDriver)};
  strings_ = {FAKE_MEMBER(HiiDatabase::NewString), FAKE_MEMBER(HiiDatabase::GetString),
              FAKE_MEMBER(HiiDatabase::SetString), FAKE_MEMBER(HiiDatabase::GetLanguages)};
  IgnoreStatus(InstallProtocol(database_),
               "the fake goes on whatever this returns, as the firmware does");
  IgnoreStatus(InstallProtocol(strings_),
               "the fake goes on whatever this returns, as the firmware does");
}

size_t HiiDatabase::StringCount() const {
  size_t count = 0;
  for (const PackageList& list : lists_) {
    for (const Language& language : list.languages) count += language.strings.size();
  }
  return count;
}

bool HiiDatabase::AnyStringContains(TextView text) const {
  for (const PackageList& list : lists_) {
    for (const Language& language : list.languages) {
      for (const auto& [id, string] : language.strings) {
        if (string.find(text) != Text::npos) return true;
      }
    }
  }
  return false;
}

HiiDatabase::Language HiiDatabase::ParseStrings(Bytes package) {
  ByteReader reader(package);
  reader.Seek(kLanguageField);
  Language language{std::string(reader.TerminatedAscii())};
  reader.Seek(ReadAt<uint32_t>(package, kStringBlocksField).value_or(0));
  for (uint16_t id = 1;;) {
    switch (reader.Read<StringBlock>()) {
      case StringBlock::End:
        return language;
      case StringBlock::Ucs2:
        language.strings.emplace_hint(language.strings.end(), StringId{id++},
                                      reader.TerminatedText());
        break;
      case StringBlock::Skip2:
        id += reader.U16();
        break;
      case StringBlock::Skip1:
        id += reader.U8();
        break;
      default:
        Die("unknown string block");
    }
  }
}

Result<std::vector<ByteVector>> HiiDatabase::Split(const efi::HiiPackageListHeader* list) {
  if (!list) return Status::InvalidParameter;
  std::vector<ByteVector> packages;
  ByteReader reader(BytesAt(list, list->PackageLength));
  for (reader.Skip(sizeof *list);;) {
    const auto header = ReadAt<efi::HiiPackageHeader>(reader.PeekRest());
    if (!header || header->Length < sizeof *header) return Status::InvalidParameter;
    if (header->Type == HiiPackageType::End) return packages;
    packages.push_back(ToVector(reader.Take(header->Length)));
  }
}

HiiDatabase::PackageList* HiiDatabase::Find(efi::HiiHandle handle) {
  for (PackageList& list : lists_) {
    if (list.handle == handle) return &list;
  }
  return nullptr;
}

HiiDatabase::Strings* HiiDatabase::FindStrings(efi::HiiHandle handle, std::string_view tag) {
  PackageList* list = Find(handle);
  if (!list) return nullptr;
  for (Language& language : list->languages) {
    if (language.tag == tag) return &language.strings;
  }
  return nullptr;
}

void HiiDatabase::Add(PackageList& list, const ByteVector& package, HiiNotifyType event) {
  list.packages.push_back(package);
  if (TypeOf(package) == HiiPackageType::Strings) list.languages.push_back(ParseStrings(package));
  Notify(list, package, event);
}

void HiiDatabase::RemoveType(PackageList& list, HiiPackageType type) {
  const auto matches = [&](Bytes package) {
    return type == HiiPackageType::All || TypeOf(package) == type;
  };
  for (const ByteVector& package : list.packages) {
    if (matches(package)) Notify(list, package, HiiNotifyType::RemovePack);
  }
  std::erase_if(list.packages, matches);
  if (type == HiiPackageType::Strings) list.languages.clear();
}

void HiiDatabase::Notify(const PackageList& list, const ByteVector& package, HiiNotifyType event) {
  const auto* header = reinterpret_cast<const efi::HiiPackageHeader*>(package.data());
  for (const Listener& listener : std::list(listeners_)) {
    if (listener.event != event || listener.type != header->Type) continue;
    IgnoreStatus(listener.notify(listener.type, nullptr, header, list.handle, event),
                 "the fake goes on whatever this returns, as the firmware does");
  }
}

Status HiiDatabase::NewList(const efi::HiiPackageListHeader* header, efi::Handle driver,
                            efi::HiiHandle* handle) {
  ASSIGN_OR_RETURN(std::vector<ByteVector> packages, Split(header));
  for (const PackageList& other : lists_) {
    if (other.guid == header->PackageListGuid && other.driver == driver) {
      return Status::InvalidParameter;
    }
  }
  if (const Result<DevicePath> path = DevicePath::OfHandle(driver)) {
    packages.push_back(MakePackage(HiiPackageType::DevicePath, path->bytes()));
  }
  lists_.push_back(
      {reinterpret_cast<efi::HiiHandle>(++last_handle_), driver, header->PackageListGuid});
  PackageList& list = lists_.back();
  for (const ByteVector& package : packages) Add(list, package, HiiNotifyType::NewPack);
  *handle = list.handle;
  return Status::Success;
}

Status HiiDatabase::RemoveList(efi::HiiHandle handle) {
  PackageList* list = Find(handle);
  if (!list) return Status::NotFound;
  RemoveType(*list, HiiPackageType::All);
  lists_.remove_if([&](const PackageList& other) { return &other == list; });
  return Status::Success;
}

Status HiiDatabase::UpdateList(efi::HiiHandle handle, const efi::HiiPackageListHeader* header) {
  PackageList* list = Find(handle);
  if (!list) return Status::NotFound;
  ASSIGN_OR_RETURN(const std::vector<ByteVector> packages, Split(header));
  for (const ByteVector& package : packages) RemoveType(*list, TypeOf(package));
  for (const ByteVector& package : packages) Add(*list, package, HiiNotifyType::AddPack);
  return Status::Success;
}

Status HiiDatabase::ListLists(HiiPackageType type, const Guid*, size_t* size,
                              efi::HiiHandle* handles) {
  std::vector<efi::HiiHandle> found;
  for (const PackageList& list : lists_) {
    const bool has_type = std::any_of(list.packages.begin(), list.packages.end(),
                                      [&](Bytes package) { return TypeOf(package) == type; });
    if (has_type || type == HiiPackageType::All) found.push_back(list.handle);
  }
  return found.empty() ? Status::NotFound : CopyOut(ElementBytes(found), size, handles);
}

Status HiiDatabase::Export(efi::HiiHandle handle, size_t* size, efi::HiiPackageListHeader* lists) {
  ByteWriter exported;
  for (const PackageList& list : lists_) {
    if (handle && list.handle != handle) continue;
    ByteWriter packages;
    for (const ByteVector& package : list.packages) packages.Append(package);
    exported.Append(MakePackageList(list.guid, packages.bytes()));
  }
  return exported.size() == 0 ? Status::NotFound : CopyOut(exported.bytes(), size, lists);
}

Status HiiDatabase::Register(HiiPackageType type, const Guid*, efi::HiiPackageNotify notify,
                             HiiNotifyType event, efi::Handle* registration) {
  listeners_.push_back({type, notify, event});
  *registration = reinterpret_cast<efi::Handle>(&listeners_.back());
  return Status::Success;
}

Status HiiDatabase::Unregister(efi::Handle registration) {
  const auto* wanted = reinterpret_cast<const Listener*>(registration);
  const bool found = listeners_.remove_if([&](const Listener& other) { return &other == wanted; });
  return found ? Status::Success : Status::NotFound;
}

Status HiiDatabase::GetDriver(efi::HiiHandle handle, efi::Handle* driver) {
  const PackageList* list = Find(handle);
  if (!list) return Status::InvalidParameter;
  *driver = list->driver;
  return Status::Success;
}

// The new id exists in every language of the list, blank in all but the one given.
Status HiiDatabase::NewString(efi::HiiHandle handle, StringId* id, const char* tag, const char16_t*,
                              const char16_t* text, const void*) {
  if (!id || !tag || !text) return Status::InvalidParameter;
  PackageList* list = Find(handle);
  if (!list) return Status::NotFound;
  if (!FindStrings(handle, tag)) list->languages.push_back({tag});
  StringId last = StringId::None;
  for (const Language& language : list->languages) last = std::max(last, LastId(language.strings));
  *id = StringId(static_cast<uint16_t>(last) + 1);
  for (Language& language : list->languages)
    language.strings[*id] = language.tag == tag ? text : u"";
  return Status::Success;
}

Status HiiDatabase::GetString(const char* language, efi::HiiHandle handle, StringId id,
                              char16_t* text, size_t* size, void**) {
  if (!language || id == StringId::None) return Status::InvalidParameter;
  const Strings* strings = FindStrings(handle, language);
  if (!strings) return Find(handle) ? Status::InvalidLanguage : Status::NotFound;
  const auto found = strings->find(id);
  if (found == strings->end()) return Status::NotFound;
  return CopyOut(BytesAt(found->second.c_str(), (found->second.size() + 1) * sizeof *text), size,
                 text);
}

Status HiiDatabase::SetString(efi::HiiHandle handle, StringId id, const char* language,
                              const char16_t* text, const void*) {
  if (!language || !text || id == StringId::None) return Status::InvalidParameter;
  Strings* strings = FindStrings(handle, language);
  if (!strings || id > LastId(*strings)) return Status::NotFound;
  (*strings)[id] = text;
  return Status::Success;
}

Status HiiDatabase::GetLanguages(efi::HiiHandle handle, char* languages, size_t* size) {
  const PackageList* list = Find(handle);
  if (!list || list->languages.empty()) return Status::NotFound;
  std::string tags;
  for (const Language& language : list->languages) tags += language.tag + ';';
  tags.back() = '\0';
  return CopyOut(ElementBytes(tags), size, languages);
}

}  // namespace fake
