#pragma once

#include <cstdint>
#include <utility>

#include "platform/efi/hii.h"
#include "platform/scope_guard.h"
#include "platform/singleton.h"

namespace engine {

struct SendFormRequest;

// How far the machine has come. Other drivers read the number through the boot-screen services.
enum class BootPhase : uint32_t {
  Starting = 0,
  TextPost = 1,
  QuietPost = 2,
  BootFlow = 3,
  SetupEntered = 4,
  GraphicalSetup = 5,
  BootMenu = 6,
  Booting = 7,
};

// What the password prompt has granted in this boot.
enum class AccessLevel : uint32_t {
  None = 0,
  User = 1,
  Administrator = 2,
};

// The flags that the engine, the boot manager and the setup screens share.
struct EngineState {
  // The SendForm call that opened setup; null when setup was opened otherwise.
  const SendFormRequest* send_form = nullptr;

  // A setting was edited since the engine started.
  bool settings_changed = false;
  // Defaults are being copied into the current values.
  bool loading_defaults = false;
  // A stored settings record had the wrong size and the cache holds it at its own; the user is
  // told once, when setup opens.
  bool settings_repaired = false;
  bool repair_told = false;

  // The driver's own string package; null when it could not be registered.
  efi::HiiHandle hii_handle() const { return hii_handle_; }
  // The driver registered its strings under the handle.
  void KeepOwnStrings(efi::HiiHandle handle) { hii_handle_ = handle; }
  // For withdrawing them: from now on there are none.
  efi::HiiHandle TakeOwnStrings() { return std::exchange(hii_handle_, nullptr); }
  // Where other drivers read the handle from, for as long as the driver runs.
  const efi::HiiHandle* HiiHandleForOtherDrivers() const { return &hii_handle_; }

  BootPhase boot_phase() const { return boot_phase_; }
  void EnterPhase(BootPhase phase) { boot_phase_ = phase; }
  // For as long as the answer lives, the machine is in the phase, and then in the one before.
  ScopedValue<BootPhase> EnterPhaseFor(BootPhase phase) { return {boot_phase_, phase}; }
  // Whatever phase is entered until the answer ends, the machine is then back in this one.
  ScopedValue<BootPhase> KeepPhase() { return {boot_phase_, boot_phase_}; }
  // Where other drivers read the phase from, for as long as the driver runs.
  const BootPhase* PhaseForOtherDrivers() const { return &boot_phase_; }

  AccessLevel access_level() const { return access_level_; }
  // What the password prompt, or the lack of a password, gave the user.
  void GrantAccess(AccessLevel level) { access_level_ = level; }

  // For as long as the answer lives, one more boot flow is under way: an image that one started
  // may start another.
  ScopedValue<uint32_t> EnterBootFlow() { return {boot_flow_depth_, boot_flow_depth_ + 1}; }
  uint32_t boot_flow_depth() const { return boot_flow_depth_; }

  // For as long as the answer lives, the setup loop counts as running.
  ScopedValue<bool> EnterSetupLoop() { return {in_setup_, true}; }
  bool InSetup() const { return in_setup_; }

  // Makes leaving setup reset the machine instead of booting.
  void RequestReset() { reset_required_ = true; }
  bool ResetRequested() const { return reset_required_; }
  // The user saved: no discard takes back the reset that the save asked for, until the user
  // leaves without saving.
  void RememberSave() { saved_ = true; }
  void ForgetSave() { saved_ = false; }
  // A discard takes back the reset that the discarded edits asked for, but not one that a save
  // asked for.
  void WithdrawUnsavedReset() {
    if (!saved_) reset_required_ = false;
  }

  // A driver's action request reloaded the page in the middle of a callback, so the callback's
  // value is not written back. Forgotten before each callback.
  void MarkValuesReloaded() { values_reloaded_ = true; }
  void ForgetValuesReloaded() { values_reloaded_ = false; }
  bool ValuesReloaded() const { return values_reloaded_; }
  // Whatever callbacks run until the answer ends, the flag is then back as it is now.
  ScopedValue<bool> KeepValuesReloaded() { return {values_reloaded_, values_reloaded_}; }

 private:
  efi::HiiHandle hii_handle_ = nullptr;
  BootPhase boot_phase_ = BootPhase::Starting;
  AccessLevel access_level_ = AccessLevel::None;
  uint32_t boot_flow_depth_ = 0;
  bool in_setup_ = false;
  bool reset_required_ = false;
  bool saved_ = false;
  bool values_reloaded_ = false;
};

inline EngineState& TheEngineState() { return Singleton<EngineState>(); }

}  // namespace engine
