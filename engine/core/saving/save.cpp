#include "engine/core/saving/save.h"

#include <algorithm>

#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/conditions/conditions.h"
#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/model/control.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/ports/boot_manager_port.h"
#include "engine/core/ports/text_ui_port.h"
#include "engine/core/saving/queries.h"
#include "engine/core/services/messages.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/default_caches.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/byte_reader.h"
#include "platform/protocols/setup_signals.h"
#include "platform/scope_guard.h"
#include "platform/services.h"
#include "platform/variables/password_record.h"

namespace engine {
namespace {

bool IsConfirmed(const Query* query) { return !query || TextUi().Confirm(*query); }

// Shows the message of the first rule that is broken.
bool BreaksFormRules(const SetupData& data) {
  const auto& pages = data.pages();
  return CheckNoSubmitErrors(data) || std::any_of(pages.begin(), pages.end(), [](const Page& page) {
           return page.IsPresent() && CheckPageInconsistency(page);
         });
}

void MarkSavedWithReset() {
  const auto marker = FindVariableByKey(kSavedSettingsMarkerKey);
  if (marker && TheEngineState().ResetRequested())
    CacheIfListed(SetVariableValue(*marker, 0, AsBytes(uint16_t{1})));
}

// Whether the question's bytes were edited without its driver hearing of it through a callback.
bool IsEditedUnheard(const Control& control, Bytes value, Bytes unedited) {
  if (control.has_callback) return false;
  const auto now = Slice(value, control.offset, control.width);
  const auto before = Slice(unedited, control.offset, control.width);
  return now && before && !SameBytes(*now, *before);
}

// A store that cannot be read was cached with its defaults, so what differs from them was edited.
// Only what went to the driver's callbacks has reached it some other way.
bool HasUnstoredEdits(const SetupData& data, VariableIndex index, Bytes value) {
  const Bytes unedited = StandardDefaults().Get(index);
  if (SameBytes(unedited, value)) return false;
  for (const Page& page : data.pages()) {
    if (!page.IsPresent()) continue;
    for (const Control* control : page.controls) {
      if (control->variable == index && control->HasStorage() &&
          IsEditedUnheard(*control, value, unedited)) {
        return true;
      }
    }
  }
  return false;
}

// What the stores whose writes a driver refused held before the first refusal since the machine
// started. A driver may take a value into its store and still refuse it, keeping it only until the
// machine resets, so what it shows afterwards proves nothing: what it held before is what it keeps.
// A store is known by its name, not by its index, which a rebuild of the pages may give another.
struct RefusedStore {
  Guid guid;
  Text name;
  efi::HiiHandle handle;
  ByteVector kept;
};

struct RefusedStoreList {
  std::vector<RefusedStore> stores;
};

std::vector<RefusedStore>& RefusedStores() { return Singleton<RefusedStoreList>().stores; }

RefusedStore* FindRefused(const VariableRecord& variable) {
  for (RefusedStore& store : RefusedStores()) {
    if (store.guid == variable.guid && store.name == variable.name &&
        store.handle == variable.handle) {
      return &store;
    }
  }
  return nullptr;
}

// Every variable is written, edited or not, and drivers refuse stores that they do not keep. That
// loses nothing unless the value differs from what the store keeps, whatever the refusal says: a
// driver that has nowhere to keep its settings refuses them as unsupported.
bool LosesEdits(const SetupData& data, VariableIndex index, Bytes value, Bytes kept) {
  if (!kept.empty()) return !SameBytes(kept, value);
  return IsNvramVariable(index) || HasUnstoredEdits(data, index, value);
}

Status SaveVariable(const SetupData& data, VariableIndex index) {
  if (IsOrderVariable(index)) return BootManager().SaveOrder(index);
  const ByteVector value = ToVector(CurrentValues().Get(index));
  if (value.empty()) return Status::Success;
  const VariableRecord* variable = data.FindVariable(index);
  RefusedStore* refused = variable ? FindRefused(*variable) : nullptr;
  // Asked first: a driver that refuses a value may show it all the same until the machine resets.
  ByteVector kept = refused ? refused->kept : ReadVariableByIndex(index);
  const Status status = WriteVariableByIndex(index, value);
  if (IsOk(status)) {
    if (refused) {
      std::erase_if(RefusedStores(), [&](const RefusedStore& s) { return &s == refused; });
    }
    return status;
  }
  const bool loses_edits = LosesEdits(data, index, value, kept);
  if (variable && !refused) {
    RefusedStores().push_back({variable->guid, variable->name, variable->handle, std::move(kept)});
  }
  return loses_edits ? status : Status::Success;
}

Status WriteEveryVariable(const SetupData& data) {
  Status first_failure = Status::Success;
  for (VariableIndex index = 0; index < CurrentValues().size(); ++index) {
    const Status status = SaveVariable(data, index);
    if (IsOk(first_failure)) first_failure = status;
  }
  return first_failure;
}

// The language, the passwords and what the engine keeps for its own pages.
bool KeepsValueOnDefaults(const Control& control) {
  switch (control.variable) {
    case variable::kPasswordRecord:
      return control.offset < PasswordRecord::kPasswordsSize;
    case variable::kPlatformLang:
    case variable::kSettingsSnapshot:
    case variable::kDriveSecurity:
    case variable::kDeleteBootOption:
    case variable::kAddBootOption:
    case variable::kLegacyDev:
    case variable::kSelectedBootOption:
    case variable::kAddDriverOption:
    case variable::kDeleteDriverOption:
      return true;
    default:
      return false;
  }
}

bool DriverSetsDefault(const Control& control) {
  return control.has_callback &&
         CallControlCallback(control, CallbackRequest::DefaultStandard) != Status::Unsupported;
}

void LoadControlDefault(const Control& control, const VariableCache& defaults) {
  if (!control.opcode || DriverSetsDefault(control)) return;
  if (control.default_is_expression || !control.HasStorage() || KeepsValueOnDefaults(control)) {
    return;
  }
  const Bytes whole = defaults.Get(control.variable);
  const auto value = Slice(whole, control.offset, control.width);
  if (!value) return;

  if (control.variable == variable::kLegacyDevOrder) {
    BootManager().ReorderLegacyDevOrder(whole);
  } else if (IsOrderVariable(control.variable)) {
    CurrentValues().Set(control.variable, whole);
  } else {
    CacheIfListed(CurrentValues().Write(control.variable, control.offset, *value));
  }
}

void CopyDefaults(const SetupData& data, const VariableCache& defaults) {
  const ScopedValue loading(TheEngineState().loading_defaults, true);
  for (const Page& page : data.pages()) {
    if (!page.IsPresent()) continue;
    for (const Control* control : page.controls) LoadControlDefault(*control, defaults);
  }
  NotifyProtocolListeners(setup_signal::kDefaultsLoaded);
}

}  // namespace

Status SaveAllVariables() {
  const SetupData& data = Model();
  if (BreaksFormRules(data)) return Status::Aborted;

  NotifyProtocolListeners(setup_signal::kBeforeSave);
  MarkSavedWithReset();
  const Status status = WriteEveryVariable(data);
  RememberLanguage();
  Hooks().after_save.Run();
  NotifyProtocolListeners(setup_signal::kAfterSave);

  if (IsError(status)) ShowSaveFailure();
  return status;
}

bool SaveChanges(const Query* query) { return IsConfirmed(query) && IsOk(SaveAllVariables()); }

bool SaveAndRequestReset() {
  if (!SaveChanges(&kSaveAndResetQuery)) return false;
  TheEngineState().RememberSave();
  TheEngineState().RequestReset();
  return true;
}

void DiscardChanges(const Query* query) {
  if (!IsConfirmed(query)) return;

  BootManager().RestoreDeletedOptions();
  IgnoreStatus(LoadVariableCache(&StandardDefaults()),
               "defaults that cannot be read leave the values as they were");
  RestoreRememberedLanguage();
  Hooks().after_discard.Run();
  BootManager().RefreshLegacySelection();
  TheEngineState().WithdrawUnsavedReset();

  SendFormCallbackToAll(CallbackRequest::Retrieve);
  TextUi().OnValuesReplaced();
  NotifyProtocolListeners(setup_signal::kAfterDiscard);
}

bool DiscardAndExit() {
  if (!IsConfirmed(&kExitWithoutSavingQuery)) return false;
  DiscardChanges();
  TheEngineState().ForgetSave();
  return true;
}

void LoadDefaultValues(const VariableCache& defaults, const Query* query) {
  if (!IsConfirmed(query)) return;

  CopyDefaults(Model(), defaults);
  BootManager().RefreshLegacySelection();
  TheEngineState().RequestReset();
  Hooks().after_load_defaults.Run();
  TextUi().OnValuesReplaced();
}

}  // namespace engine
