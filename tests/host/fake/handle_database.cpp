#include "tests/host/fake/handle_database.h"

#include <algorithm>

#include "platform/pool.h"
#include "platform/services.h"
#include "tests/host/fake/memory.h"
#include "tests/host/fake/scheduler.h"

namespace fake {
namespace {

template <typename T>
Status PoolOut(const std::vector<T>& elements, T** block, size_t* count) {
  *block = reinterpret_cast<T*>(CopyToPool(ElementBytes(elements)).release());
  *count = elements.size();
  return *block ? Status::Success : Status::OutOfResources;
}

}  // namespace

void HandleDatabase::Fill(efi::BootServices& table) {
  table.InstallProtocolInterface = FAKE_SERVICE(HandleDatabase::Install);
  table.ReinstallProtocolInterface = FAKE_SERVICE(HandleDatabase::Reinstall);
  table.UninstallProtocolInterface = FAKE_SERVICE(HandleDatabase::Uninstall);
  table.HandleProtocol = FAKE_SERVICE(HandleDatabase::HandleProtocol);
  table.RegisterProtocolNotify = FAKE_SERVICE(HandleDatabase::Register);
  table.LocateHandle = FAKE_SERVICE(HandleDatabase::LocateHandle);
  table.LocateHandleBuffer = FAKE_SERVICE(HandleDatabase::LocateHandleBuffer);
  table.LocateProtocol = FAKE_SERVICE(HandleDatabase::LocateProtocol);
  table.LocateDevicePath = FAKE_SERVICE(HandleDatabase::LocateDevicePath);
  table.OpenProtocol = FAKE_SERVICE(HandleDatabase::Open);
  table.CloseProtocol = FAKE_SERVICE(HandleDatabase::Close);
  table.OpenProtocolInformation = FAKE_SERVICE(HandleDatabase::Openers);
  table.ProtocolsPerHandle = FAKE_SERVICE(HandleDatabase::ProtocolsPerHandle);
  table.ConnectController = FAKE_SERVICE(HandleDatabase::Connect);
  table.DisconnectController = FAKE_SERVICE(HandleDatabase::Disconnect);
}

efi::Handle HandleDatabase::AddDevice(const DevicePath& path) {
  efi::Handle handle = nullptr;
  IgnoreStatus(InstallProtocol(handle, *paths_.emplace_back(path).get()),
               "the fake goes on whatever this returns, as the firmware does");
  return handle;
}

void HandleDatabase::Remove(efi::Handle handle) {
  instances_.remove_if([&](const Instance& instance) { return instance.handle == handle; });
}

HandleDatabase::Instance* HandleDatabase::Find(efi::Handle handle, const Guid& guid) {
  for (Instance& instance : instances_) {
    if (instance.handle == handle && instance.guid == guid) return &instance;
  }
  return nullptr;
}

HandleDatabase::Instance* HandleDatabase::TakeNext(void* key) {
  auto& registration = *static_cast<Registration*>(key);
  for (Instance& instance : instances_) {
    if (instance.guid != registration.guid || instance.serial <= registration.last_seen) continue;
    registration.last_seen = instance.serial;
    return &instance;
  }
  return nullptr;
}

bool HandleDatabase::Exists(efi::Handle handle) const {
  return std::any_of(instances_.begin(), instances_.end(),
                     [&](const Instance& instance) { return instance.handle == handle; });
}

std::vector<efi::Handle> HandleDatabase::Search(efi::SearchType type, const Guid* guid, void* key) {
  std::vector<efi::Handle> found;
  if (type == efi::SearchType::ByRegisterNotify) {
    if (const Instance* next = TakeNext(key)) found.push_back(next->handle);
    return found;
  }
  for (const Instance& instance : instances_) {
    if (type == efi::SearchType::ByProtocol && instance.guid != *guid) continue;
    if (std::count(found.begin(), found.end(), instance.handle) == 0)
      found.push_back(instance.handle);
  }
  return found;
}

Status HandleDatabase::Install(efi::Handle* handle, const Guid* guid, efi::InterfaceType,
                               void* interface) {
  if (*handle && (!Exists(*handle) || Find(*handle, *guid))) return Status::InvalidParameter;
  ++last_serial_;
  if (!*handle) *handle = reinterpret_cast<efi::Handle>(last_serial_);
  instances_.push_back({*handle, *guid, interface, last_serial_});

  const TplGuard notifications_wait(efi::Tpl::HighLevel);
  for (const Registration& registration : registrations_) {
    if (registration.guid == *guid)
      IgnoreStatus(Scheduler::Get().SignalEvent(registration.event),
                   "the fake goes on whatever this returns, as the firmware does");
  }
  return Status::Success;
}

Status HandleDatabase::Reinstall(efi::Handle handle, const Guid* guid, void* old,
                                 void* replacement) {
  Instance* instance = Find(handle, *guid);
  if (!instance || instance->interface != old) return Status::NotFound;
  const TplGuard notifications_wait(efi::Tpl::HighLevel);
  instance->guid = Guid{};  // Keeps the handle alive meanwhile.
  IgnoreStatus(Install(&handle, guid, efi::InterfaceType::Native, replacement),
               "the fake goes on whatever this returns, as the firmware does");
  return Uninstall(handle, &instance->guid, old);
}

Status HandleDatabase::Uninstall(efi::Handle handle, const Guid* guid, void* interface) {
  const Instance* instance = Find(handle, *guid);
  if (!instance || instance->interface != interface) return Status::NotFound;
  instances_.remove_if([&](const Instance& other) { return &other == instance; });
  return Status::Success;
}

Status HandleDatabase::HandleProtocol(efi::Handle handle, const Guid* guid, void** interface) {
  return Open(handle, guid, interface, nullptr, nullptr, efi::kOpenByHandleProtocol);
}

Status HandleDatabase::Register(const Guid* guid, efi::Event event, void** registration) {
  if (!Scheduler::Get().IsOpen(event) || !registration) return Status::InvalidParameter;
  // As in real firmware, a new registration has not yet seen the instances that exist.
  registrations_.push_back({*guid, event, 0});
  *registration = &registrations_.back();
  return Status::Success;
}

Status HandleDatabase::LocateHandle(efi::SearchType type, const Guid* guid, void* key, size_t* size,
                                    efi::Handle* handles) {
  const std::vector<efi::Handle> found = Search(type, guid, key);
  return found.empty() ? Status::NotFound : CopyOut(ElementBytes(found), size, handles);
}

Status HandleDatabase::LocateHandleBuffer(efi::SearchType type, const Guid* guid, void* key,
                                          size_t* count, efi::Handle** handles) {
  const std::vector<efi::Handle> found = Search(type, guid, key);
  return found.empty() ? Status::NotFound : PoolOut(found, handles, count);
}

Status HandleDatabase::LocateProtocol(const Guid* guid, void* registration, void** interface) {
  Registration from_the_start{*guid, nullptr, 0};
  const Instance* instance = TakeNext(registration ? registration : &from_the_start);
  *interface = instance ? instance->interface : nullptr;
  return instance ? Status::Success : Status::NotFound;
}

Status HandleDatabase::LocateDevicePath(const Guid* guid, const efi::DevicePathProtocol** path,
                                        efi::Handle* device) {
  ASSIGN_OR_RETURN(const DevicePath wanted, DevicePath::Copy(*path));
  size_t best_size = 0;
  for (const efi::Handle handle : Search(efi::SearchType::ByProtocol, guid, nullptr)) {
    const Result<DevicePath> own = DevicePath::OfHandle(handle);
    if (!own || !wanted.StartsWith(*own) || own->bytes().size() <= best_size) continue;
    best_size = own->bytes().size();
    *device = handle;
  }
  if (best_size == 0) return Status::NotFound;
  *path = reinterpret_cast<const efi::DevicePathProtocol*>(reinterpret_cast<const uint8_t*>(*path) +
                                                           best_size - sizeof **path);
  return Status::Success;
}

Status HandleDatabase::Open(efi::Handle handle, const Guid* guid, void** interface,
                            efi::Handle agent, efi::Handle controller, uint32_t attributes) {
  Instance* instance = Find(handle, *guid);
  if (!instance) return Exists(handle) ? Status::Unsupported : Status::InvalidParameter;
  if (interface && attributes != efi::kOpenTestProtocol) *interface = instance->interface;
  if (!(attributes & (efi::kOpenByDriver | efi::kOpenByChildController))) return Status::Success;

  if (!Exists(agent) || !Exists(controller)) return Status::InvalidParameter;
  for (const efi::OpenProtocolEntry& opener : instance->openers) {
    if (!(attributes & opener.Attributes & efi::kOpenByDriver)) continue;
    return opener.AgentHandle == agent ? Status::AlreadyStarted : Status::AccessDenied;
  }
  instance->openers.push_back({agent, controller, attributes, 1});
  return Status::Success;
}

Status HandleDatabase::Close(efi::Handle handle, const Guid* guid, efi::Handle agent,
                             efi::Handle controller) {
  Instance* instance = Find(handle, *guid);
  if (!instance) return Status::NotFound;
  std::erase_if(instance->openers, [&](const efi::OpenProtocolEntry& opener) {
    return opener.AgentHandle == agent && opener.ControllerHandle == controller;
  });
  return Status::Success;
}

Status HandleDatabase::Openers(efi::Handle handle, const Guid* guid,
                               efi::OpenProtocolEntry** entries, size_t* count) {
  const Instance* instance = Find(handle, *guid);
  return instance ? PoolOut(instance->openers, entries, count) : Status::NotFound;
}

Status HandleDatabase::ProtocolsPerHandle(efi::Handle handle, Guid*** guids, size_t* count) {
  std::vector<Guid*> found;
  for (Instance& instance : instances_) {
    if (instance.handle == handle) found.push_back(&instance.guid);
  }
  return found.empty() ? Status::InvalidParameter : PoolOut(found, guids, count);
}

Status HandleDatabase::Connect(efi::Handle controller, efi::Handle*, const efi::DevicePathProtocol*,
                               bool) {
  if (!Exists(controller)) return Status::InvalidParameter;
  if (on_connect) on_connect(controller);
  return Status::Success;
}

Status HandleDatabase::Disconnect(efi::Handle controller, efi::Handle, efi::Handle) {
  if (!Exists(controller)) return Status::InvalidParameter;
  if (on_disconnect) on_disconnect(controller);
  return Status::Success;
}

}  // namespace fake
