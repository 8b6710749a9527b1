#pragma once

#include <list>
#include <map>

#include "platform/efi/hii.h"
#include "platform/result.h"
#include "platform/text.h"
#include "tests/host/fake/service.h"

namespace fake {

// A package list of the given packages, with its header and end package.
ByteVector MakePackageList(const Guid& guid, Bytes packages);

// Registers the packages as one list with the installed database; null when it refuses them.
efi::HiiHandle RegisterPackageList(const Guid& guid, Bytes packages, efi::Handle driver = nullptr);

// HII Database and HII String. An export gives the string packages as they were registered.
class HiiDatabase : public Service<HiiDatabase> {
 public:
  void Install();

  // In all package lists and languages.
  size_t StringCount() const;
  bool AnyStringContains(TextView text) const;

 private:
  using Strings = std::map<StringId, Text>;
  struct Language {
    std::string tag;
    Strings strings;
  };
  struct PackageList {
    efi::HiiHandle handle;
    efi::Handle driver;
    Guid guid;
    std::vector<ByteVector> packages;
    std::vector<Language> languages;
  };
  struct Listener {
    efi::HiiPackageType type;
    efi::HiiPackageNotify notify;
    efi::HiiNotifyType event;
  };

  static Language ParseStrings(Bytes package);
  static Result<std::vector<ByteVector>> Split(const efi::HiiPackageListHeader* list);
  PackageList* Find(efi::HiiHandle handle);
  Strings* FindStrings(efi::HiiHandle handle, std::string_view language);
  void Add(PackageList& list, const ByteVector& package, efi::HiiNotifyType event);
  void RemoveType(PackageList& list, efi::HiiPackageType type);
  void Notify(const PackageList& list, const ByteVector& package, efi::HiiNotifyType event);

  Status NewList(const efi::HiiPackageListHeader*, efi::Handle driver, efi::HiiHandle* handle);
  Status RemoveList(efi::HiiHandle handle);
  Status UpdateList(efi::HiiHandle handle, const efi::HiiPackageListHeader*);
  Status ListLists(efi::HiiPackageType type, const Guid*, size_t* size, efi::HiiHandle* handles);
  Status Export(efi::HiiHandle handle, size_t* size, efi::HiiPackageListHeader* lists);
  Status Register(efi::HiiPackageType, const Guid*, efi::HiiPackageNotify, efi::HiiNotifyType,
                  efi::Handle* registration);
  Status Unregister(efi::Handle registration);
  Status GetDriver(efi::HiiHandle handle, efi::Handle* driver);

  Status NewString(efi::HiiHandle, StringId* id, const char* language, const char16_t*,
                   const char16_t* text, const void*);
  Status GetString(const char* language, efi::HiiHandle, StringId, char16_t* text, size_t* size,
                   void**);
  Status SetString(efi::HiiHandle, StringId, const char* language, const char16_t* text,
                   const void*);
  Status GetLanguages(efi::HiiHandle handle, char* languages, size_t* size);

  std::list<PackageList> lists_;
  std::list<Listener> listeners_;
  uintptr_t last_handle_ = 0;
  efi::HiiDatabaseProtocol database_{};
  efi::HiiStringProtocol strings_{};
};

}  // namespace fake
