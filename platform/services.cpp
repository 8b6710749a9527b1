#include "platform/services.h"

#include "platform/pool.h"

namespace {

// Set before anything can be allocated, so these cannot live in a singleton.
efi::Handle attached_image = nullptr;
efi::SystemTable* attached_table = nullptr;

template <typename T>
std::vector<T> TakePoolArray(T* elements, size_t count) {
  const PoolPtr<T> owner(elements);
  return {elements, elements + count};
}

std::vector<efi::Handle> SearchHandles(efi::SearchType type, const Guid* guid) {
  size_t count = 0;
  efi::Handle* handles = nullptr;
  if (IsError(BootServices().LocateHandleBuffer(type, guid, nullptr, &count, &handles))) return {};
  return TakePoolArray(handles, count);
}

}  // namespace

void AttachToFirmware(efi::Handle image, efi::SystemTable* system_table) {
  attached_image = image;
  attached_table = system_table;
}

efi::Handle ImageHandle() { return attached_image; }

efi::SystemTable& SystemTable() { return *attached_table; }

void* FindConfigurationTable(const Guid& guid) {
  const efi::SystemTable& system = SystemTable();
  for (const auto& entry : std::span(system.ConfigurationTable, system.NumberOfTableEntries)) {
    if (entry.VendorGuid == guid) return entry.VendorTable;
  }
  return nullptr;
}

void RefreshSystemTableCrc() {
  efi::TableHeader& header = SystemTable().Hdr;
  header.Crc32 = 0;
  header.Crc32 = Crc32(BytesAt(&header, header.HeaderSize));
}

uint32_t Crc32(Bytes bytes) {
  uint32_t crc = 0;
  if (!bytes.empty())
    IgnoreStatus(BootServices().CalculateCrc32(bytes.data(), bytes.size(), &crc),
                 "it fails only for an empty span, which is never passed");
  return crc;
}

void* LocateProtocol(const Guid& guid) {
  void* interface = nullptr;
  return IsError(BootServices().LocateProtocol(&guid, nullptr, &interface)) ? nullptr : interface;
}

void* HandleProtocol(efi::Handle handle, const Guid& guid) {
  void* interface = nullptr;
  return IsError(BootServices().HandleProtocol(handle, &guid, &interface)) ? nullptr : interface;
}

std::vector<efi::Handle> LocateHandles(const Guid& guid) {
  return SearchHandles(efi::SearchType::ByProtocol, &guid);
}

std::vector<efi::Handle> AllHandles() {
  return SearchHandles(efi::SearchType::AllHandles, nullptr);
}

bool IsProtocolInstalled(const Guid& guid) {
  void* interface = nullptr;
  return IsOk(BootServices().LocateProtocol(&guid, nullptr, &interface));
}

bool HasProtocol(efi::Handle handle, const Guid& guid) {
  void* interface = nullptr;
  return IsOk(BootServices().HandleProtocol(handle, &guid, &interface));
}

std::vector<efi::OpenProtocolEntry> ProtocolOpeners(efi::Handle handle, const Guid& guid) {
  size_t count = 0;
  efi::OpenProtocolEntry* entries = nullptr;
  if (IsError(BootServices().OpenProtocolInformation(handle, &guid, &entries, &count))) return {};
  return TakePoolArray(entries, count);
}

Status InstallProtocol(efi::Handle& handle, const Guid& guid, const void* interface) {
  return BootServices().InstallProtocolInterface(&handle, &guid, efi::InterfaceType::Native,
                                                 const_cast<void*>(interface));
}

Status UninstallProtocol(efi::Handle handle, const Guid& guid, const void* interface) {
  return BootServices().UninstallProtocolInterface(handle, &guid, const_cast<void*>(interface));
}

efi::UnicodeCollationProtocol* LocateUnicodeCollation() {
  using Collation = efi::UnicodeCollationProtocol;
  if (auto* collation = LocateProtocol<Collation>()) return collation;
  return static_cast<Collation*>(LocateProtocol(Collation::kFirstVersionGuid));
}

void NotifyProtocolListeners(const Guid& guid) {
  efi::Handle handle = nullptr;
  if (IsOk(InstallProtocol(handle, guid, nullptr)))
    IgnoreStatus(UninstallProtocol(handle, guid, nullptr),
                 "the listeners have been told once it was installed");
}

Result<efi::Time> CurrentTime() {
  efi::Time time{};
  RETURN_IF_ERROR(RuntimeServices().GetTime(&time, nullptr));
  return time;
}

void ResetSystem(efi::ResetType type) {
  for (;;) RuntimeServices().ResetSystem(type, Status::Success, 0, nullptr);
}
