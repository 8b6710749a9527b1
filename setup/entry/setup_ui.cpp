#include "setup/entry/setup_ui.h"

#include <algorithm>

#include "engine/boot/boot_state.h"
#include "engine/boot/flow/setup_entry.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/hooks/hooks.h"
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
  engine::VariableCache saved;  // What the last save left in the stores; the entry values before.
};

EntryState& Entry() { return Singleton<EntryState>(); }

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
  Entry() = {.prepared = true, .values = engine::CurrentValues(), .saved = engine::CurrentValues()};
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

void RememberSavedValues() {
  if (Entry().prepared) Entry().saved = engine::CurrentValues();
}

void FollowStoresAfterDiscard() {
  EntryState& entry = Entry();
  if (!entry.prepared) return;
  const engine::VariableCache& stored = engine::CurrentValues();
  for (engine::VariableIndex index = 0; index < entry.values.size(); ++index) {
    const Bytes entered = entry.values.Get(index);
    // A variable that came after the entry keeps having no entry value.
    if (entered.empty() || !std::ranges::equal(entered, entry.saved.Get(index))) continue;
    entry.values.Set(index, stored.Get(index));
  }
  entry.saved = stored;
}

BoardItemControl ReadBoardItemControl() {
  return ReadVariable<BoardItemControl>(IdOf<BoardItemControl>()).value_or({});
}

}  // namespace setup
