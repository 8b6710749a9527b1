#pragma once

#include <functional>
#include <list>
#include <vector>

#include "platform/device_path.h"
#include "platform/efi/boot_services.h"
#include "tests/host/fake/service.h"

namespace fake {

// Handles, protocols and their notifications. There are no driver bindings: see `on_connect`.
class HandleDatabase : public Service<HandleDatabase> {
 public:
  void Fill(efi::BootServices& table);

  // A new handle with a copy of the path.
  efi::Handle AddDevice(const DevicePath& path);

  // Takes a handle away with all that is on it.
  void Remove(efi::Handle handle);

  std::function<void(efi::Handle)> on_connect;
  std::function<void(efi::Handle)> on_disconnect;

 private:
  struct Instance {
    efi::Handle handle;
    Guid guid;
    void* interface;
    uint64_t serial;
    std::vector<efi::OpenProtocolEntry> openers;
  };
  struct Registration {
    Guid guid;
    efi::Event event;
    uint64_t last_seen;
  };

  Instance* Find(efi::Handle handle, const Guid& guid);
  Instance* TakeNext(void* registration);
  bool Exists(efi::Handle handle) const;
  std::vector<efi::Handle> Search(efi::SearchType type, const Guid* guid, void* key);

  Status Install(efi::Handle* handle, const Guid* guid, efi::InterfaceType, void* interface);
  Status Reinstall(efi::Handle handle, const Guid* guid, void* old, void* replacement);
  Status Uninstall(efi::Handle handle, const Guid* guid, void* interface);
  Status HandleProtocol(efi::Handle handle, const Guid* guid, void** interface);
  Status Register(const Guid* guid, efi::Event event, void** registration);
  Status LocateHandle(efi::SearchType, const Guid*, void* key, size_t* size, efi::Handle* handles);
  Status LocateHandleBuffer(efi::SearchType, const Guid*, void* key, size_t* count,
                            efi::Handle** handles);
  Status LocateProtocol(const Guid* guid, void* registration, void** interface);
  Status LocateDevicePath(const Guid*, const efi::DevicePathProtocol** path, efi::Handle* device);
  Status Open(efi::Handle, const Guid*, void** interface, efi::Handle agent, efi::Handle controller,
              uint32_t attributes);
  Status Close(efi::Handle, const Guid*, efi::Handle agent, efi::Handle controller);
  Status Openers(efi::Handle, const Guid*, efi::OpenProtocolEntry** entries, size_t* count);
  Status ProtocolsPerHandle(efi::Handle handle, Guid*** guids, size_t* count);
  Status Connect(efi::Handle controller, efi::Handle*, const efi::DevicePathProtocol*, bool);
  Status Disconnect(efi::Handle controller, efi::Handle, efi::Handle);

  std::list<Instance> instances_;
  std::list<Registration> registrations_;
  std::list<DevicePath> paths_;
  uint64_t last_serial_ = 0;
};

}  // namespace fake
