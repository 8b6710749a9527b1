#include "engine/boot/flow/boot_pass.h"

#include "engine/boot/boot_state.h"
#include "engine/boot/flow/flow_table.h"
#include "engine/boot/launch/launch.h"
#include "engine/boot/legacy/bbs_table.h"
#include "engine/boot/legacy/legacy_groups.h"
#include "engine/boot/options/order_variables.h"
#include "engine/boot/post/console.h"
#include "engine/boot/post/console_modes.h"
#include "engine/boot/post/logo.h"
#include "engine/boot/post/post_keys.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/shutdown.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "platform/efi/text_output.h"
#include "platform/event.h"
#include "platform/protocols/boot_signals.h"
#include "platform/services.h"
#include "platform/variables/password_record.h"
#include "strings/boot.h"

namespace boot {
namespace {

bool IsFastBoot() { return TheBootState().flow == BootFlow::FastBoot; }

// Preparing for setup is what creates the record on a machine that has never had it.
void EnsurePasswordRecord() {
  const Bytes record = engine::CurrentValues().Get(engine::variable::kPasswordRecord);
  if (record.size() >= sizeof(PasswordRecord)) return;
  IgnoreStatus(engine::PrepareSetupData(), "setup then shows only what could be read");
  engine::ShutdownSetupEngine();
}

size_t CountLeadingActive(const Order& order) {
  size_t count = 0;
  for (const uint16_t number : order) {
    const BootOption* option = FindBootOption(number);
    if (!option || !option->IsActive()) break;
    ++count;
  }
  return count;
}

bool HasSomethingToBoot(uint16_t number) {
  const BootOption* option = FindBootOption(number);
  if (!option || !option->IsLegacy()) return option;
  const std::optional<LegacyGroup> group = CachedGroupOf(*option);
  return group && !group->entries.empty() && LegacyGroup::IsEnabled(group->entries.front());
}

void WaitWithoutOptions() {
  for (bool again = BootFlowFallbackBoot() == Fallback::TryAgain; again;) {
    WaitAtNoBootOption();
    if (TheBootState().SetupRequested()) return;
    again = BootFlowFallbackBoot() == Fallback::TryAgain;
    TheBootState().flow = BootFlow::Normal;
  }
}

// A user cannot be sent to setup, so the compatibility support module gets a last try.
void GiveUp() {
  if (TheBootState().SetupRequested()) return;
  TheBootState().RequestSetup();
  if (engine::TheEngineState().access_level() != engine::AccessLevel::User) return;
  if (auto* bios = LocateLegacyBios())
    TryNextIfBootFails(bios->LegacyBoot(bios, nullptr, 0, nullptr));
}

}  // namespace

std::optional<Status> BootPass::Run() {
  EnsurePasswordRecord();
  engine::TheEngineState().EnterPhase(engine::BootPhase::Booting);
  engine::Hooks().leaving_post.Run();

  if (const Result<uint16_t> next = ReadVariable<uint16_t>(boot_variable::kBootNext)) {
    // Its device may not be connected, so it is left for the full boot that follows.
    if (IsFastBoot()) return Status::Unsupported;
    DeleteVariableIfPossible(boot_variable::kBootNext);
    TryNextIfBootFails(LaunchBootOption(*next));
  }

  const Order order = StoredOrder(kBootKind);
  if (const size_t active_count = CountLeadingActive(order)) {
    if (const std::optional<Status> result = TryOptions(order, active_count)) return result;
  } else {
    WaitWithoutOptions();
  }
  GiveUp();
  return std::nullopt;
}

std::optional<Status> BootPass::TryOptions(const Order& order, size_t active_count) {
  for (;; PauseBetweenPolls()) {
    bool last_was_tried = false;
    for (size_t position = 0; position < active_count; ++position) {
      last_was_tried = HasSomethingToBoot(order[position]);
      if (!last_was_tried) continue;
      const Status status = LaunchBootOption(order[position], std::span(order).subspan(position));
      if (std::exchange(first_launch_made_, true)) continue;
      NotifyProtocolListeners(boot_signal::kFirstOptionTried);
      if (IsFastBoot()) return status;
    }
    if (!last_was_tried || BootFlowFallbackBoot() == Fallback::GiveUp) return std::nullopt;
    RunPostKeyHook();
    if (TheBootState().SetupRequested()) return std::nullopt;
  }
}

void WaitAtNoBootOption() {
  efi::SystemTable& system = SystemTable();
  if (IsScreenInGraphicsMode()) {
    ShowTextConsole();
    EraseLogo();
    ClearConsole(textui::kDefaultColour);
  }
  if (system.ConOut) {
    ShowIfPossible(
        system.ConOut->OutputString(system.ConOut, engine::GetText(strings::NoBootOption).c_str()));
  }
  if (!system.ConIn || !WaitForAny({&system.ConIn->WaitForKey, 1})) Stall(Seconds(1));
  RunPostKeyHook();
  // The hook leaves the key unread while a request is pending.
  ResetKeyboard();
}

}  // namespace boot
