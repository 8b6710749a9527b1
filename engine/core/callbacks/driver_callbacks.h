#pragma once

// Calls into the Config Access callback of the driver that owns a question.
//
// To edit a control: SaveControlOldValue, write the cache, then CallControlCallback with Change if
// the control has a callback. A refusal comes back as an error, with the old value in the cache.

#include <cstdint>

#include "engine/core/input/action_kind.h"
#include "engine/core/model/control.h"
#include "platform/bytes.h"
#include "platform/status.h"

namespace engine {

enum class CallbackRequest : uint8_t {
  Change,  // CHANGING, then CHANGED when the driver agrees.
  Retrieve,
  FormOpen,
  FormClose,
  DefaultStandard,
  DefaultManufacturing,
};

// Passes the control's value to the driver and caches the value that it leaves. A driver that
// answers Unsupported to a change has accepted it; NotFound stores the value but is returned.
// `step_key` is the key that committed a changed value, when it was plus or minus.
Status CallControlCallback(const Control& control, CallbackRequest request,
                           ActionKind step_key = ActionKind::None);

// A refresh group's notification: CHANGING with the value that it just reloaded. The notification
// may come between an edit's SaveControlOldValue and its callback, or during that callback; what
// the edit kept for its own call is put aside for this one and given back afterwards.
Status CallControlCallbackAfterRefresh(const Control& control);

// To every control with a callback on every present page.
void SendFormCallbackToAll(CallbackRequest request);

// Keep the value before an edit, and the typed text of a password, for the next
// CallControlCallback. Neither does more than forget for a null control or one without a callback.
void SaveControlOldValue(const Control* control);
void SaveControlNewValue(const Control* control, Bytes value);

// The periodic call of an action control.
Status CallActionCallback(const Control& control);

// Tells a driver that a question has CHANGED to a 64-bit value.
Status CallDriverCallbackForQuestion(efi::HiiHandle handle, efi::QuestionId question_id,
                                     uint64_t value);

// For a call that tells a driver of a value or an action: a driver that refuses keeps its value,
// and the form shows what it then holds.
constexpr void KeepDriverValueIfRefused(Status callback) {
  IgnoreStatus(callback,
               "a driver that refuses keeps its value, and the form shows what it then holds");
}

}  // namespace engine
