#include "engine/boot/identity/handle_users.h"

#include <algorithm>
#include <vector>

#include "platform/efi/block_io.h"
#include "platform/efi/component_name.h"
#include "platform/pool.h"
#include "platform/services.h"

namespace boot {
namespace {

using efi::ComponentNameProtocol;

std::vector<Guid> ProtocolsOf(efi::Handle handle) {
  Guid** list = nullptr;
  size_t count = 0;
  if (IsError(BootServices().ProtocolsPerHandle(handle, &list, &count))) return {};
  const PoolPtr<Guid*> owned(list);
  std::vector<Guid> protocols;
  for (const Guid* protocol : std::span(list, count)) protocols.push_back(*protocol);
  return protocols;
}

std::optional<Text> AskDriverForName(efi::Handle driver, efi::Handle controller,
                                     efi::Handle child) {
  constexpr std::pair<Guid, const char*> kWays[] = {
      {ComponentNameProtocol::kGuid, "en-US"},
      {ComponentNameProtocol::kGuid, "en"},
      {ComponentNameProtocol::kFirstVersionGuid, "eng"}};
  for (const auto& [version, language] : kWays) {
    auto* names = static_cast<ComponentNameProtocol*>(HandleProtocol(driver, version));
    const char16_t* name = nullptr;
    if (names && IsOk(names->GetControllerName(names, controller, child, language, &name))) {
      return Text(TextAt(name));
    }
  }
  return std::nullopt;
}

}  // namespace

bool IsOpenedByDriver(efi::Handle handle, efi::Handle other) {
  std::vector<efi::Handle> reached = {handle};
  for (size_t next = 0; next < reached.size(); ++next) {
    for (const Guid& protocol : ProtocolsOf(reached[next])) {
      for (const efi::OpenProtocolEntry& user : ProtocolOpeners(reached[next], protocol)) {
        if (!(user.Attributes & (efi::kOpenByDriver | efi::kOpenByChildController))) continue;
        if (user.AgentHandle == other || user.ControllerHandle == other) return true;
        if (std::count(reached.begin(), reached.end(), user.AgentHandle)) continue;
        reached.push_back(user.AgentHandle);
      }
    }
  }
  return false;
}

std::optional<Text> GetControllerDisplayName(efi::Handle controller, efi::Handle child) {
  for (const Guid& protocol : ProtocolsOf(controller)) {
    // Its users are the file systems, which would give their own name.
    if (protocol == efi::DiskIoProtocol::kGuid) continue;
    for (const efi::OpenProtocolEntry& user : ProtocolOpeners(controller, protocol)) {
      const bool manages =
          child ? (user.Attributes & efi::kOpenByChildController) && user.ControllerHandle == child
                : (user.Attributes & efi::kOpenByDriver) != 0;
      if (!manages) continue;
      if (auto name = AskDriverForName(user.AgentHandle, controller, child)) return name;
    }
  }
  return std::nullopt;
}

}  // namespace boot
