#include "engine/textui/controls/value_control.h"

#include <algorithm>

#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/engine_state.h"
#include "engine/core/values/control_value.h"
#include "engine/textui/application/application.h"
#include "engine/textui/dialogs/message_boxes.h"
#include "engine/textui/screen/text_layout.h"
#include "strings/textui.h"

namespace textui {

bool ValueControl::RefreshWaits() const {
  return PageControl::RefreshWaits() || application().IsEditing();
}

bool ValueControl::Refresh() { return !IsError(engine::ReloadControlValue(record())); }

Status ValueControl::Store(Bytes value) const { return engine::SetControlValue(record(), value); }

bool ValueControl::OnSetValueCallback(Bytes value) const {
  if (IsError(Store(value))) return false;
  if (record().reset_required) engine::TheEngineState().RequestReset();
  return true;
}

void ValueControl::Commit(Bytes value) const {
  engine::SaveControlOldValue(&record());
  if (OnSetValueCallback(value) && record().has_callback) {
    engine::KeepDriverValueIfRefused(
        engine::CallControlCallback(record(), engine::CallbackRequest::Change));
  }
}

void ValueControl::CommitNumber(uint64_t number) const { Commit(AsBytes(number)); }

int ValueControl::HeightWith(TextView value) const {
  return std::max(PageControl::ControlHeight(), CountWrappedLines(value, ValueArea().width));
}

void ValueControl::ShowRangeError() {
  ShowQueryPopup(strings::ErrorTitle, strings::InvalidInputRange, MessageBoxButtons::Ok);
}

}  // namespace textui
