#pragma once

#include <utility>
#include <vector>

#include "platform/bytes.h"
#include "platform/efi/system_table.h"
#include "platform/efi/unicode_collation.h"
#include "platform/result.h"

// The first call of every image: everything else here reaches the firmware through this table.
void AttachToFirmware(efi::Handle image, efi::SystemTable* system_table);

efi::Handle ImageHandle();
efi::SystemTable& SystemTable();
inline efi::BootServices& BootServices() { return *SystemTable().BootServices; }
inline efi::RuntimeServices& RuntimeServices() { return *SystemTable().RuntimeServices; }

// Null when the firmware has no such table.
void* FindConfigurationTable(const Guid& guid);

// Recomputes the system table's checksum after one of its members was changed.
void RefreshSystemTableCrc();

uint32_t Crc32(Bytes bytes);

// Look-ups give null, or no handles, when there is no such protocol.
void* LocateProtocol(const Guid& guid);
void* HandleProtocol(efi::Handle handle, const Guid& guid);
std::vector<efi::Handle> LocateHandles(const Guid& guid);
std::vector<efi::Handle> AllHandles();

// These two also see a protocol that is a mere marker, with a null interface.
bool IsProtocolInstalled(const Guid& guid);
bool HasProtocol(efi::Handle handle, const Guid& guid);

// Who has opened a protocol of a handle, and how.
std::vector<efi::OpenProtocolEntry> ProtocolOpeners(efi::Handle handle, const Guid& guid);

// A null `handle` is replaced by a new one. The interface must outlive its installation.
Status InstallProtocol(efi::Handle& handle, const Guid& guid, const void* interface);
Status UninstallProtocol(efi::Handle handle, const Guid& guid, const void* interface);

// The newer collation protocol, else the first version, whose functions are the same.
efi::UnicodeCollationProtocol* LocateUnicodeCollation();

// Installs and at once removes a marker, so that every notification registered for it fires.
void NotifyProtocolListeners(const Guid& guid);

template <typename Protocol>
Protocol* LocateProtocol() {
  return static_cast<Protocol*>(LocateProtocol(Protocol::kGuid));
}

template <typename Protocol>
Protocol* HandleProtocol(efi::Handle handle) {
  return static_cast<Protocol*>(HandleProtocol(handle, Protocol::kGuid));
}

template <typename Protocol>
std::vector<efi::Handle> LocateHandles() {
  return LocateHandles(Protocol::kGuid);
}

template <typename Protocol>
Status InstallProtocol(efi::Handle& handle, const Protocol& interface) {
  return InstallProtocol(handle, Protocol::kGuid, &interface);
}

// On a handle of its own.
template <typename Protocol>
Status InstallProtocol(const Protocol& interface) {
  efi::Handle handle = nullptr;
  return InstallProtocol(handle, interface);
}

// For installing, or installing again, a marker that others wait on: a marker that is not
// installed leaves the others to wait as on a board without it.
constexpr void PublishMarkerIfPossible(Status install) {
  IgnoreStatus(install,
               "a marker that is not installed leaves the others to wait as on a board without it");
}

// For an interface that lives as long as the image: installing it fails only when memory is gone.
template <typename... Arguments>
void InstallFixedProtocol(Arguments&&... arguments) {
  IgnoreStatus(InstallProtocol(std::forward<Arguments>(arguments)...),
               "a fixed interface fails only when memory is gone");
}

template <typename Protocol>
Status UninstallProtocol(efi::Handle handle, const Protocol& interface) {
  return UninstallProtocol(handle, Protocol::kGuid, &interface);
}

// The real-time clock.
Result<efi::Time> CurrentTime();

[[noreturn]] void ResetSystem(efi::ResetType type);
