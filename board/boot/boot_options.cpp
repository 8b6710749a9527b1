#include "board/boot/boot_options.h"

#include <algorithm>

#include "board/boot/board_variables.h"
#include "platform/byte_reader.h"
#include "platform/efi/file_system.h"
#include "platform/file.h"
#include "platform/firmware_volume.h"
#include "platform/services.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/page_variables.h"

namespace board {
namespace {

constexpr TextView kRemovablePrefix = u"UEFI: ";
// Those found at the last boot.
constexpr VariableId kKnownDevices{u"KnownBootDevices", kPrivateGuid};

// By the checksums of their paths.
using Devices = std::vector<uint32_t>;

bool IsAmong(const Devices& devices, const LoadOption& option) {
  return std::count(devices.begin(), devices.end(), Crc32(option.path.bytes()));
}

template <typename T>
std::vector<T> ReadList(const VariableId& id) {
  return ReadArray<T>(ReadVariableAlloc(id).value_or({}));
}

template <typename T>
void StoreList(const VariableId& id, uint32_t attributes, const std::vector<T>& list) {
  if (list != ReadList<T>(id)) WriteVariableIfPossible(id, attributes, ElementBytes(list));
}

bool HasDefaultBootFile(efi::Handle volume) {
  auto* file_system = HandleProtocol<efi::SimpleFileSystemProtocol>(volume);
  efi::FileProtocol* root = nullptr;
  efi::FileProtocol* file = nullptr;
  if (IsError(file_system->OpenVolume(file_system, &root))) return false;
  const bool exists = IsOk(root->Open(root, &file, kDefaultBootFile.data(), efi::kFileModeRead, 0));
  if (exists) CloseQuietly(file);
  CloseQuietly(root);
  return exists;
}

bool IsRemovable(const LoadOption& option) {
  return option.description.starts_with(kRemovablePrefix);
}

LoadOption OptionFor(const DevicePath& volume) {
  const auto removable = [&volume](TextView kind) {
    return LoadOption{.description = Text(kRemovablePrefix).append(kind), .path = volume};
  };
  if (volume.Contains(efi::NodeKind::Usb)) return removable(u"USB Drive");
  if (volume.Contains(efi::NodeKind::CdRom)) return removable(u"Optical Drive");
  const auto partition = volume.Find<efi::HardDriveNode>();
  if (!partition) return removable(u"Drive");
  // Without the way to the disk, so that it boots from any connector.
  return {.description = u"UEFI OS",
          .path = DevicePath().Append(*partition).AppendFile(kDefaultBootFile)};
}

class StoredOptions {
 public:
  StoredOptions() : order_(ReadList<uint16_t>(boot_variable::kBootOrder)) {
    for (const ListedVariable& variable : ListVariables()) {
      const std::optional<uint16_t> number = OptionNumberOf(kBootOptionPrefix, variable.name);
      if (!number || variable.guid != efi::kGlobalVariableGuid) continue;
      options_.push_back(
          {*number, LoadOption::Parse(ReadVariableAlloc(variable.id()).value_or({})).value_or({})});
    }
  }

  // Only for a device that was there at the last boot: any other option is somebody else's.
  void RemoveVanished(const Devices& known, const Devices& present) {
    std::erase_if(options_, [&](const Numbered& stored) {
      if (!IsRemovable(stored.option) && !stored.option.IsLegacy()) return false;
      if (!IsAmong(known, stored.option) || IsAmong(present, stored.option)) return false;
      IgnoreStatus(DeleteVariable(GlobalVariable(
                       OptionVariableName(kBootOptionPrefix, stored.number).c_str())),
                   "an option left behind is listed again at the next start");
      std::erase(order_, stored.number);
      return true;
    });
  }

  // A new device comes before the shell, which always starts.
  void AddIfMissing(const LoadOption& option) {
    for (const Numbered& stored : options_) {
      if (stored.option.path == option.path) return;
    }
    uint16_t number = 0;
    while (Find(number)) ++number;
    WriteVariableIfPossible(GlobalVariable(OptionVariableName(kBootOptionPrefix, number).c_str()),
                            kStoredRuntimeVariable, option.Serialize());
    options_.push_back({number, option});
    std::erase(order_, number);
    order_.insert(
        std::find_if(order_.begin(), order_.end(), [this](uint16_t n) { return IsShell(n); }),
        number);
  }

  void StoreOrders() const {
    StoreList(boot_variable::kBootOrder, kStoredRuntimeVariable, order_);
    std::vector<uint16_t> defaults;
    for (const Numbered& stored : options_) defaults.push_back(stored.number);
    std::sort(defaults.begin(), defaults.end(), [this](uint16_t a, uint16_t b) {
      return std::pair(IsShell(a), a) < std::pair(IsShell(b), b);
    });
    StoreList(boot_variable::kDefaultBootOrder, kVolatileBootVariable, defaults);
  }

 private:
  struct Numbered {
    uint16_t number;
    LoadOption option;
  };

  const LoadOption* Find(uint16_t number) const {
    for (const Numbered& stored : options_) {
      if (stored.number == number) return &stored.option;
    }
    return nullptr;
  }

  bool IsShell(uint16_t number) const {
    const LoadOption* option = Find(number);
    return option && option->path.Contains(efi::NodeKind::FirmwareFile);
  }

  std::vector<Numbered> options_;
  std::vector<uint16_t> order_;
};

}  // namespace

std::vector<LoadOption> FindBootableVolumes() {
  std::vector<LoadOption> found;
  for (const efi::Handle volume : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    const Result<DevicePath> path = DevicePath::OfHandle(volume);
    if (!path || !HasDefaultBootFile(volume)) continue;
    const LoadOption option = OptionFor(*path);
    found.insert(
        IsRemovable(option) ? found.end() : std::find_if(found.begin(), found.end(), IsRemovable),
        option);
  }
  return found;
}

void UpdateBootOptions(std::vector<LoadOption> found) {
  if (const Result<DevicePath> shell = FirmwareFilePath(page_variable::kFirmwareShell.guid)) {
    found.push_back({.description = u"UEFI Shell", .path = *shell});
  }
  const Devices known = ReadList<uint32_t>(kKnownDevices);
  Devices present;
  for (const LoadOption& option : found) present.push_back(Crc32(option.path.bytes()));

  StoredOptions stored;
  stored.RemoveVanished(known, present);
  for (const LoadOption& option : found) {
    if (!IsAmong(known, option)) stored.AddIfMissing(option);
  }
  stored.StoreOrders();
  StoreList(kKnownDevices, kStoredBootVariable, present);
}

}  // namespace board
