#include "engine/boot/policy/board_hooks.h"

#include "engine/boot/launch/boot_paths.h"
#include "platform/efi/block_io.h"
#include "platform/efi/file_system.h"
#include "platform/efi/text_input.h"
#include "platform/event.h"
#include "platform/format.h"
#include "platform/hardware.h"
#include "platform/protocols/boot_policy.h"
#include "platform/protocols/boot_signals.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/variables.h"

namespace boot {
namespace {

constexpr VariableId kUpdateCount{u"SetUpdateCountVar",
                                  Guid{"81C76078-BFDE-4368-9790-570914C01A65"}};

constexpr uint16_t kCmosIndexPort = 0x72;
constexpr uint16_t kCmosDataPort = 0x73;
constexpr uint8_t kCmosFlagsIndex = 0x84;
constexpr uint8_t kCmosSetupFlag = 0x02;

struct ConsoleWatch {
  Event keyboard_arrival;
};

bool IsFixedDisk(efi::Handle volume) {
  const auto* disk = HandleProtocol<efi::BlockIoProtocol>(volume);
  return disk && !disk->Media->RemovableMedia;
}

void StartLoader(efi::Handle volume, TextView file) {
  const Result<DevicePath> path = FilePathOn(volume, file);
  const Result<efi::Handle> image = path ? LoadBootImage(*path) : path.status();
  if (!image) return;
  NotifyProtocolListeners(boot_signal::kBeforeImageStart);
  IgnoreStatus(BootServices().StartImage(*image, nullptr, nullptr),
               "a board tool that fails returns to the boot flow, as one that ends");
}

}  // namespace

void SignalConsoleReady() {
  Event& arrival = Singleton<ConsoleWatch>().keyboard_arrival;
  if (SystemTable().ConIn) {
    arrival.Close();
    SignalEventGroupQuietly(boot_signal::kConsoleReadyGroup);
  } else if (!arrival) {
    arrival =
        Event::OnProtocol(efi::SimpleTextInputProtocol::kGuid, SignalConsoleReady).value_or({});
  }
}

void HandlePendingReset() {
  auto* request = LocateProtocol<PendingResetProtocol>();
  if (!request || !std::exchange(request->pending, 0)) return;
  ResetSystem(static_cast<efi::ResetType>(request->reset_type));
}

void PollPlatformKeyHook() {
  if (auto* poller = LocateProtocol<KeyPollProtocol>()) poller->Poll(poller, 0);
}

void NotifyPlatformBeforeStart() {
  if (const auto* notice = LocateProtocol<StartNoticeProtocol>()) notice->BeforeStart();
}

void NotifyPlatformAfterStart() {
  if (const auto* notice = LocateProtocol<StartNoticeProtocol>()) notice->AfterReturn();
}

void OpenFastPathBeforeMenu() {
  if (const auto* fast_path = LocateProtocol<FastPathProtocol>()) fast_path->BeforeMenu();
}

void LaunchWindowsBootManager() {
  const auto* fast_path = LocateProtocol<FastPathProtocol>();
  if (!fast_path) return;
  FastPathProtocol::Target target{};
  fast_path->GetTarget(&target);
  if (target.wanted != 1 || !fast_path->IsAllowed()) return;

  const Text file =
      FormatWideString(u"EFI\\%s\\Boot\\bootmgfw.efi", TextFromField(AsBytes(target.directory)));
  for (const efi::Handle volume : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    if (IsFixedDisk(volume)) StartLoader(volume, file);
  }
}

void IncrementUpdateCount() {
  const uint32_t count = ReadVariable<uint32_t>(kUpdateCount).value_or(0) + 1;
  WriteVariableIfPossible(kUpdateCount, kStoredRuntimeVariable, AsBytes(count));
}

void ClearCmosFlagOnExit() {
  Hardware::Out8(kCmosIndexPort, kCmosFlagsIndex);
  Hardware::Out8(kCmosDataPort, Hardware::In8(kCmosDataPort) & ~kCmosSetupFlag);
}

}  // namespace boot
