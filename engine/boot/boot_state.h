#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/singleton.h"
#include "platform/variables/boot_flow.h"

namespace boot {

// What POST has found out about the user's wishes, and the boot flow acts on. The boot phase and
// the access level are in engine::TheEngineState().
struct BootState {
  // A request that is not stored in `BootFlow` yet: a hot key's, or a board flag's.
  BootFlow flow = BootFlow::Normal;
  // Setup opens again whenever it is left, and its controls boot nothing. Never cleared.
  bool stay_in_setup = false;
  // False while the flow runs setup: other drivers' POST messages would draw over it.
  bool services_available = true;
  // The logo owns the graphics screen.
  bool quiet_boot = false;

  // The page that setup opens first, as an index into the page list; 0 when none was chosen.
  size_t start_page = 0;
  uint16_t start_form_id = kMainFormId;

  // The option whose `Key####` was pressed.
  std::optional<uint16_t> hot_key_option;
  // What the key handler that claimed a key wants run.
  Status (*key_handler_action)() = nullptr;

  // The legacy boot option whose devices setup lists and reorders, by its number.
  std::optional<uint16_t> selected_legacy_option;
  // Listeners have heard that setup or the boot menu is about to open; they hear it once a boot.
  bool setup_entry_announced = false;

  static constexpr uint16_t kMainFormId = 10004;

  // The flow is to open setup, or the boot menu when that is the boot phase.
  void RequestSetup() { enter_setup_ = true; }
  void WithdrawSetupRequest() { enter_setup_ = false; }
  bool SetupRequested() const { return enter_setup_; }

 private:
  bool enter_setup_ = false;
};

inline BootState& TheBootState() { return Singleton<BootState>(); }

// The `BootFlow` variable; Normal when it is missing.
inline BootFlow StoredBootFlow() {
  return ReadVariable<BootFlow>(kBootFlowVariable).value_or(BootFlow::Normal);
}

inline Status StoreBootFlow(BootFlow flow) {
  return WriteVariable(kBootFlowVariable, kVolatileBootVariable, AsBytes(flow));
}

// Withdraws the request, stored or not.
inline Status ClearBootFlow() {
  TheBootState().flow = BootFlow::Normal;
  return StoreBootFlow(BootFlow::Normal);
}

}  // namespace boot
