#include "engine/boot/flow/boot_flow.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/flow/boot_pass.h"
#include "engine/boot/flow/cmos_check.h"
#include "engine/boot/flow/flow_table.h"
#include "engine/boot/flow/setup_entry.h"
#include "engine/boot/options/option_scan.h"
#include "engine/boot/passwords/system_password.h"
#include "engine/boot/post/console.h"
#include "engine/boot/post/post_keys.h"
#include "engine/boot/post/sign_on.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/ports/graphical_setup_port.h"
#include "engine/core/strings/languages.h"
#include "engine/core/variables/variable_storage.h"
#include "engine/textui/version_banner.h"
#include "platform/byte_reader.h"
#include "platform/event.h"
#include "platform/hardware.h"
#include "platform/protocols/boot_signals.h"
#include "platform/scope_guard.h"
#include "platform/services.h"

namespace boot {
namespace {

using engine::AccessLevel;
using engine::BootPhase;

constexpr uint16_t kKeyboardStatusPort = 0x64;
constexpr uint8_t kKeyByteWaiting = 0x01;
// The diagnostic port whose byte a POST-code display on the board shows.
constexpr uint16_t kPostCodePort = 0x80;

constexpr uint16_t kDefaultTimeout = 10;
constexpr uint16_t kEndlessTimeout = 0xFFFF;
constexpr uint16_t kLongestTimeout = 6553;
constexpr Duration kLongestWait = Milliseconds(6553400);

// Empty for ever.
using Timeout = std::optional<Duration>;

bool HasRequest() {
  return TheBootState().SetupRequested() || TheBootState().flow != BootFlow::Normal;
}

// A fast boot has no timeout, so a key that is on its way gets a second to arrive.
void AwaitKeyHeldInFastBoot() {
  if (TheBootState().SetupRequested() || StoredBootFlow() != BootFlow::FastBoot) return;
  if (!(Hardware::In8(kKeyboardStatusPort) & kKeyByteWaiting)) return;
  const Result<Event> polling = Event::Every(Milliseconds(100), RunPostKeyHook);
  // The controller's status on the POST-code display says that fast boot waits for a held key.
  const uint8_t keyboard_status = Hardware::In8(kKeyboardStatusPort);
  Hardware::Out8(kPostCodePort, keyboard_status);
  Stall(Seconds(1));
  RunPostKeyHook();
}

void TakeOverFromPost() {
  ReadBoardFlags();
  engine::Hooks().boot_flow_start.Run();
  ShowSignOn();
  StopPostKeyTimer();
  AwaitKeyHeldInFastBoot();
}

void LoadTables() {
  BuildBootOptionTables();
  engine::InitPlatformLanguage();
  textui::SetVersionBanner();
  engine::TheEngineState().EnterPhase(BootPhase::BootFlow);
}

Timeout ReadTimeout() {
  using engine::variable::kBootTimeout;
  const std::optional<uint16_t> stored =
      ReadAt<uint16_t>(engine::ReadVariableByIndex(kBootTimeout));
  if (!stored)
    KeepStoredValueIfRefused(engine::WriteVariableByIndex(kBootTimeout, AsBytes(kDefaultTimeout)));
  const uint16_t seconds = stored.value_or(kDefaultTimeout);
  if (seconds == kEndlessTimeout) return std::nullopt;
  return seconds < kLongestTimeout ? Seconds(seconds) : kLongestWait;
}

// What another driver stored wins over a hot key, except that any request interrupts a fast boot.
Status ReconcileRequests() {
  if (!HasRequest()) return Status::Success;
  const BootFlow stored = StoredBootFlow();
  if (stored == BootFlow::Normal) {
    KeepStoredValueIfRefused(StoreBootFlow(TheBootState().flow));
    return Status::Success;
  }
  if (stored == BootFlow::FastBoot &&
      (TheBootState().SetupRequested() || TheBootState().flow != stored)) {
    return Status::Unsupported;
  }
  TheBootState().flow = BootFlow::Normal;
  return Status::Success;
}

bool FastBootWouldSkipPassword() {
  return TheBootState().flow == BootFlow::FastBoot &&
         engine::TheEngineState().access_level() == AccessLevel::None &&
         GetPasswordsInstalled().user;
}

void WaitForHotKey(Timeout timeout) {
  Event timer = timeout ? Event::After(*timeout).value_or({}) : Event();
  const auto expired = [&] {
    return timeout && (timeout == Duration{} || !timer || timer.Check());
  };

  NotifyProtocolListeners(boot_signal::kBeforeTimeout);
  while (!expired() && !HasRequest()) {
    RunPostKeyHook();
    engine::Hooks().boot_timeout_pass.Run();
    PauseBetweenPolls();
  }
  NotifyProtocolListeners(boot_signal::kAfterTimeout);

  if (TheBootState().stay_in_setup || TheBootState().flow == BootFlow::Normal) return;
  KeepStoredValueIfRefused(StoreBootFlow(TheBootState().flow));
  RunBootFlowAction();
}

// Settles what the user and the other drivers want. Fails when a fast boot has to be given up.
Status GatherRequests() {
  Timeout timeout = ReadTimeout();
  RunPostKeyHook();
  RETURN_IF_ERROR(ReconcileRequests());
  CheckCmos();

  const FlowVerdict verdict = RunBootFlowAction();
  if (verdict == FlowVerdict::SkipTimeout) timeout = Duration{};
  if (verdict == FlowVerdict::StayInSetup) {
    TheBootState().stay_in_setup = true;
    timeout.reset();
  }
  if (FastBootWouldSkipPassword()) return Status::Unsupported;
  if (TheBootState().flow != BootFlow::FastBoot) TheBootState().flow = BootFlow::Normal;

  WaitForHotKey(timeout);
  return Status::Success;
}

// Unsupported at the user level, at which setup stays closed.
Status OpenSetup() {
  const ScopeGuard served([] { TheBootState().WithdrawSetupRequest(); });
  engine::EngineState& engine = engine::TheEngineState();
  if (engine.access_level() == AccessLevel::User) return Status::Unsupported;

  if (engine.boot_phase() != BootPhase::BootMenu) engine.EnterPhase(BootPhase::SetupEntered);
  TheBootState().RequestSetup();
  const ScopedValue no_services(TheBootState().services_available, false);
  const auto in_setup = engine.EnterSetupLoop();
  ResetKeyboard();
  const Status status = engine::GraphicalSetup().RunSetupLoop();
  NotifyProtocolListeners(boot_signal::kSetupLeft);
  return status;
}

// Returns only from a fast boot.
Status BootOrEnterSetup() {
  if (TheBootState().SetupRequested())
    IgnoreStatus(OpenSetup(), "setup reports its own failures on screen");
  for (BootPass pass;;) {
    if (!TheBootState().stay_in_setup) {
      if (const std::optional<Status> result = pass.Run()) return *result;
    }
    // With setup closed and nothing that boots, only the user can change anything.
    if (IsError(OpenSetup())) WaitAtNoBootOption();
    TheBootState().WithdrawSetupRequest();
  }
}

}  // namespace

Status RunBootFlow() {
  const auto entered = engine::TheEngineState().EnterBootFlow();
  if (engine::TheEngineState().boot_flow_depth() > 1) return OpenSetup();

  TakeOverFromPost();
  const TplGuard application_level(efi::Tpl::Application);
  LoadTables();
  const ScopeGuard fast_boot_over([] { KeepStoredValueIfRefused(ClearBootFlow()); });
  RETURN_IF_ERROR(GatherRequests());
  return BootOrEnterSetup();
}

}  // namespace boot
