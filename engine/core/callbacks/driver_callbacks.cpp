#include "engine/core/callbacks/driver_callbacks.h"

#include <utility>

#include "engine/core/browser/callback_context.h"
#include "engine/core/builder/hii_formsets.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/callbacks/callback_value.h"
#include "engine/core/engine_state.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/ports/graphical_setup_port.h"
#include "engine/core/values/password_value.h"
#include "engine/core/variables/current_values.h"
#include "platform/byte_writer.h"
#include "platform/event.h"
#include "platform/scope_guard.h"
#include "platform/services.h"

namespace engine {
namespace {

using efi::BrowserAction;
using efi::IfrType;

// Large enough for any member of the value union that drivers expect.
using ValueUnion = std::array<uint8_t, sizeof(efi::IfrRefValue)>;

struct SavedValue {
  efi::HiiHandle handle = nullptr;
  efi::QuestionId question_id = 0;
  std::optional<SecretBytes> bytes;

  void Keep(const Control& control, SecretBytes value) {
    *this = {control.handle, control.question_id, std::move(value)};
  }

  // Forgets the value, and hands it over if it is this control's.
  std::optional<SecretBytes> TakeFor(const Control& control) {
    SavedValue taken = std::exchange(*this, {});
    if (taken.handle != control.handle || taken.question_id != control.question_id) return {};
    return std::move(taken.bytes);
  }
};

struct SavedValues {
  SavedValue old_value;
  SavedValue new_value;
};

SavedValues& Saved() { return Singleton<SavedValues>(); }

BrowserAction ActionOf(CallbackRequest request) {
  switch (request) {
    case CallbackRequest::Change:
      return BrowserAction::Changing;
    case CallbackRequest::Retrieve:
      return BrowserAction::Retrieve;
    case CallbackRequest::FormOpen:
      return BrowserAction::FormOpen;
    case CallbackRequest::FormClose:
      return BrowserAction::FormClose;
    case CallbackRequest::DefaultStandard:
      return BrowserAction::DefaultStandard;
    default:
      return BrowserAction::DefaultManufacturing;
  }
}

// The screens run in the loop, at the application's priority. A request that comes in a firmware
// notification, from a driver that a refresh group called back, waits for the loop's next pass; a
// reload that it asks for keeps the callback's value from being written back all the same.
Status HandOnActionRequest(efi::BrowserActionRequest request) {
  using Request = efi::BrowserActionRequest;
  if (CurrentTpl() == efi::Tpl::Application) {
    return GraphicalSetup().HandleBrowserActionRequest(request);
  }
  if (request == Request::FormDiscard || request == Request::FormDiscardExit) {
    TheEngineState().MarkValuesReloaded();
  }
  HoldActionRequest(request);
  return Status::Success;
}

struct Call {
  FormContext context;
  BrowserAction action;
  efi::QuestionId question_id;
  IfrType type;
  void* value;
};

// A driver without the protocol answers like one that ignores the action.
Status CallDriver(const Call& call, efi::BrowserActionRequest& request) {
  ASSIGN_OR_RETURN(const efi::Handle driver, GetDriverHandle(call.context.formset));
  const auto* access = HandleProtocol<efi::HiiConfigAccessProtocol>(driver);
  if (!access || !access->Callback) return Status::Unsupported;
  const CallbackScope scope(call.context);
  return access->Callback(access, call.action, call.question_id, static_cast<uint8_t>(call.type),
                          call.value, &request);
}

Status CallConfigAccess(const Control& control, BrowserAction action, IfrType type, void* value,
                        ActionKind step_key = ActionKind::None) {
  FormContext context{.formset = control.handle, .step_key = step_key};
  const VariableRecord* record = FindVariable(control.variable);
  if (record && !record->IsScratch()) context.variable = control.variable;

  auto request = efi::BrowserActionRequest::None;
  RETURN_IF_ERROR(CallDriver({context, action, control.question_id, type, value}, request));
  if (request == efi::BrowserActionRequest::None) return Status::Success;
  return HandOnActionRequest(request);
}

Status CallWithValue(const Control& control, BrowserAction action, CallbackValue& value,
                     ActionKind step_key = ActionKind::None) {
  TheEngineState().ForgetValuesReloaded();
  Status status = CallConfigAccess(control, action, value.type(), value.data(), step_key);
  if (status == Status::Unsupported && action == BrowserAction::Changing) {
    value.Restore();
    status = Status::Success;
  }
  const bool is_accepted = status == Status::Success || status == Status::NotFound;
  if (is_accepted && !TheEngineState().ValuesReloaded()) value.WriteBack();
  return status;
}

// While the driver decides, the cache holds the old value and the argument the new one.
Status CallForChange(const Control& control, ActionKind step_key) {
  SavedValues& saved = Saved();
  CallbackValue value(control, saved.new_value.TakeFor(control));
  const std::optional<SecretBytes> old_value = saved.old_value.TakeFor(control);
  if (old_value && control.HasStorage()) {
    CacheIfListed(SetVariableValueCached(control.variable, control.offset, *old_value));
  }
  RETURN_IF_ERROR(CallWithValue(control, BrowserAction::Changing, value, step_key));
  if (control.kind != ControlKind::Reference) {
    KeepDriverValueIfRefused(
        CallConfigAccess(control, BrowserAction::Changed, value.type(), value.data(), step_key));
  }
  return Status::Success;
}

}  // namespace

Status CallControlCallback(const Control& control, CallbackRequest request, ActionKind step_key) {
  const bool is_drivers = control.handle && control.handle != TheEngineState().hii_handle();
  if (!is_drivers || !IsQuestion(control.opcode)) return Status::Success;
  if (request == CallbackRequest::Change) return CallForChange(control, step_key);
  if (request == CallbackRequest::FormOpen) {
    ValueUnion nothing{};
    return CallConfigAccess(control, ActionOf(request), IfrType::Undefined, nothing.data());
  }
  CallbackValue value(control, std::nullopt);
  return CallWithValue(control, ActionOf(request), value);
}

Status CallControlCallbackAfterRefresh(const Control& control) {
  const ScopedValue edits(Saved(), SavedValues{});
  const ScopedValue<bool> edit_reloaded = TheEngineState().KeepValuesReloaded();
  SaveControlOldValue(&control);
  return CallControlCallback(control, CallbackRequest::Change);
}

void SendFormCallbackToAll(CallbackRequest request) {
  const CallbackScope scope;
  Saved() = {};
  for (const Page& page : Model().pages()) {
    for (const Control* control : page.controls) {
      if (control->has_callback) KeepDriverValueIfRefused(CallControlCallback(*control, request));
    }
  }
}

void SaveControlOldValue(const Control* control) {
  SavedValue& saved = Saved().old_value;
  saved = {};
  if (control && control->has_callback) saved.Keep(*control, ReadCachedValue(*control));
}

void SaveControlNewValue(const Control* control, Bytes value) {
  SavedValue& saved = Saved().new_value;
  saved = {};
  if (!control || !control->has_callback) return;
  SecretBytes field(control->width);
  CopyBytes(field, value);
  saved.Keep(*control, std::move(field));
}

Status CallActionCallback(const Control& control) {
  ValueUnion value{};
  WriteAt(value, 0, control.prompt);
  return CallConfigAccess(control, BrowserAction::Changing, IfrType::Other, value.data());
}

Status CallDriverCallbackForQuestion(efi::HiiHandle handle, efi::QuestionId question_id,
                                     uint64_t number) {
  ValueUnion value{};
  WriteAt(value, 0, number);
  auto ignored = efi::BrowserActionRequest::None;
  return CallDriver({{handle}, BrowserAction::Changed, question_id, IfrType::Uint64, value.data()},
                    ignored);
}

}  // namespace engine
