#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/efi/hii.h"
#include "platform/status.h"

namespace engine {

struct PackageChange {
  efi::HiiHandle handle;
  efi::HiiNotifyType type;

  bool operator==(const PackageChange&) const = default;
};

// Reduces notifications, oldest first, to one change for each handle: RemovePack for a formset that
// went, NewPack for one that came, AddPack for one that was updated in place.
std::vector<PackageChange> ProcessPackageChanges(
    std::span<const PackageChange> notifications,
    const std::function<bool(efi::HiiHandle)>& is_known);

// Collects the HII database's notifications about forms packages. They arrive at any task
// priority, so they are only noted; the package is read when the change is applied.
class PackageWatcher {
 public:
  Status Start();
  void Stop();

  bool HasChanges() const { return !notifications_.empty(); }
  std::vector<PackageChange> TakeChanges();

 private:
  static Status EFIAPI PackageNotify(efi::HiiPackageType, const Guid*, const efi::HiiPackageHeader*,
                                     efi::HiiHandle handle, efi::HiiNotifyType type);

  std::vector<efi::Handle> registrations_;
  std::vector<PackageChange> notifications_;
};

// The engine's one watcher, which the builder starts and stops.
PackageWatcher& PackageNotifications();

}  // namespace engine
