#include "setup/entry/setup_ui.h"

#include <algorithm>

#include "engine/boot/boot_state.h"
#include "engine/boot/flow/setup_entry.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/model/control.h"
#include "engine/core/services/messages.h"
#include "engine/core/shutdown.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/scope_guard.h"
#include "platform/singleton.h"
#include "platform/variables.h"
#include "platform/variables/setup_variable.h"
#include "platform/variables/tool_requests.h"
#include "setup/board/board_info.h"
#include "setup/favourites/tree_map.h"
#include "setup/frame/advanced_frame.h"
#include "setup/screens/tool_pages_port.h"
#include "setup/simple/simple_page.h"
#include "ui/runtime/display/window_manager.h"

namespace setup {
namespace {

struct EntryState {
  bool prepared = false;
  engine::VariableCache values;
  // What the stores held when setup last read them all: at the entry, or after a save or a discard.
  engine::VariableCache stored;
};

EntryState& Entry() { return Singleton<EntryState>(); }

// Where `known` (what setup last wrote or knew the store to hold) still agrees with the entry
// value, the user has changed nothing, so what the store holds now is what the entry value becomes:
// a driver that moves a value of its own by itself, as one that keeps the clock in its store does,
// has made no edit. Where they differ, a save wrote the user's change, which stays a change. Byte
// by byte, so that a change saved in one field of a store leaves its other fields free to follow.
// The three are of one length.
void FollowBytes(MutableBytes entered, Bytes known, Bytes now) {
  for (size_t i = 0; i < entered.size(); ++i) {
    if (known[i] == entered[i]) entered[i] = now[i];
  }
}

void FollowUnchanged(engine::VariableCache& entered, engine::VariableIndex index, Bytes known,
                     Bytes now) {
  const MutableBytes entry = entered.GetMutable(index);
  // A variable that came after the entry keeps having no entry value.
  if (entry.empty()) return;
  if (entry.size() == known.size() && known.size() == now.size()) {
    return FollowBytes(entry, known, now);
  }
  if (std::ranges::equal(entry, known)) entered.Set(index, now);
}

// After every store was read again: `known` is what setup last wrote to them or saw in them.
void FollowStores(const engine::VariableCache& known) {
  EntryState& entry = Entry();
  if (!entry.prepared) return;
  const engine::VariableCache& stored = engine::CurrentValues();
  for (engine::VariableIndex index = 0; index < entry.values.size(); ++index) {
    FollowUnchanged(entry.values, index, known.Get(index), stored.Get(index));
  }
  entry.stored = stored;
}

Status PrepareSettings() {
  boot::TheBootState().WithdrawSetupRequest();
  boot::SignalReadyToBoot();
  // The password prompt may have drawn over the screen.
  ui::Windows().InvalidateScreen();
  ScopeGuard undo(engine::ShutdownSetupEngine);
  RETURN_IF_ERROR(engine::PrepareSetupData());
  undo.Dismiss();
  engine::Hooks().setup_pages_built.RunOr(boot::HideSetupPagesByFormSet);
  engine::Hooks().graphical_setup_entered.Run();

  if (const auto marker = engine::FindVariableByKey(engine::kSavedSettingsMarkerKey)) {
    constexpr uint16_t kNotSaved = 0;
    engine::CacheIfListed(engine::SetVariableValueCached(*marker, 0, AsBytes(kNotSaved)));
  }
  Entry() = {
      .prepared = true, .values = engine::CurrentValues(), .stored = engine::CurrentValues()};
  InitBoardInfo();
  ToolPages().LoadFanCalibration();
  PrepareFavourites();
  return Status::Success;
}

// The request holds for one entry.
bool TakeRaidWizardRequest() {
  uint32_t attributes = 0;
  if (ReadVariable<uint8_t>(kWizardRaidFlag, &attributes).value_or(0) == 0) return false;
  WriteVariableIfPossible(kWizardRaidFlag, attributes, AsBytes(uint8_t{0}));
  return true;
}

}  // namespace

Status EnterSetupUi() {
  if (!Entry().prepared) RETURN_IF_ERROR(PrepareSettings());
  Frame().ShowStartPage();
  engine::TellOfRepairedSettings();
  const SetupVariable* settings = engine::FindCached<SetupVariable>();
  if (settings && settings->start_in_simple_mode) ShowSimpleModePage();
  if (TakeRaidWizardRequest()) ToolPages().ResumeRaidWizard();
  return Status::Success;
}

void ReleaseSetupUi() {
  if (std::exchange(Entry(), {}).prepared) engine::ShutdownSetupEngine();
}

const engine::VariableCache& EntryValues() { return Entry().values; }

void FollowStoresAfterSave(const engine::VariableCache& written) { FollowStores(written); }

void FollowStoresAfterDiscard() { FollowStores(Entry().stored); }

void FollowStoreAfterRefresh(const engine::Control& control) {
  EntryState& entry = Entry();
  if (!entry.prepared || !control.HasStorage()) return;
  const auto field = [&](auto bytes) { return bytes.subspan(control.offset, control.width); };
  const Bytes now = engine::CurrentValues().Get(control.variable);
  const MutableBytes entered = entry.values.GetMutable(control.variable);
  const MutableBytes known = entry.stored.GetMutable(control.variable);
  const size_t end = size_t{control.offset} + control.width;
  if (entered.size() < end || known.size() < end || now.size() < end) return;
  FollowBytes(field(entered), field(known), field(now));
  CopyBytes(field(known), field(now));
}

BoardItemControl ReadBoardItemControl() {
  return ReadVariable<BoardItemControl>(IdOf<BoardItemControl>()).value_or({});
}

}  // namespace setup
