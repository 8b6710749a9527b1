#include "engine/core/builder/package_changes.h"

#include <algorithm>
#include <utility>

#include "platform/event.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace engine {

using efi::HiiNotifyType;

std::vector<PackageChange> ProcessPackageChanges(
    std::span<const PackageChange> notifications,
    const std::function<bool(efi::HiiHandle)>& is_known) {
  std::vector<PackageChange> changes;
  for (auto entry = notifications.begin(); entry != notifications.end(); ++entry) {
    const efi::HiiHandle handle = entry->handle;
    const auto has_handle = [&](const PackageChange& other) { return other.handle == handle; };
    if (std::any_of(entry + 1, notifications.end(), has_handle)) continue;

    // The newest entry decides. A handle that is new and known has been given out again.
    const PackageChange arrival{handle, HiiNotifyType::NewPack};
    const bool is_new = std::find(notifications.begin(), entry + 1, arrival) != entry + 1;
    const bool is_gone = entry->type == HiiNotifyType::RemovePack;
    if (is_known(handle)) {
      const bool is_update = !is_gone && !is_new;
      changes.push_back({handle, is_update ? HiiNotifyType::AddPack : HiiNotifyType::RemovePack});
    }
    if (is_new && !is_gone) changes.push_back(arrival);
  }
  return changes;
}

PackageWatcher& PackageNotifications() { return Singleton<PackageWatcher>(); }

Status PackageWatcher::Start() {
  const auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  if (!database) return Status::NotFound;
  for (HiiNotifyType type :
       {HiiNotifyType::NewPack, HiiNotifyType::RemovePack, HiiNotifyType::AddPack}) {
    efi::Handle registration = nullptr;
    RETURN_IF_ERROR(database->RegisterPackageNotify(database, efi::HiiPackageType::Forms, nullptr,
                                                    PackageNotify, type, &registration));
    registrations_.push_back(registration);
  }
  return Status::Success;
}

void PackageWatcher::Stop() {
  for (efi::Handle registration : std::exchange(registrations_, {})) {
    const auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
    ReleaseQuietly(database->UnregisterPackageNotify(database, registration));
  }
  notifications_.clear();
}

std::vector<PackageChange> PackageWatcher::TakeChanges() {
  const TplGuard guard(efi::Tpl::Notify);
  return std::exchange(notifications_, {});
}

Status EFIAPI PackageWatcher::PackageNotify(efi::HiiPackageType, const Guid*,
                                            const efi::HiiPackageHeader*, efi::HiiHandle handle,
                                            HiiNotifyType type) {
  const TplGuard guard(std::max(CurrentTpl(), efi::Tpl::Notify));
  PackageNotifications().notifications_.push_back({handle, type});
  return Status::Success;
}

}  // namespace engine
