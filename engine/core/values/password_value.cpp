#include "engine/core/values/password_value.h"

#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/model/control.h"
#include "engine/core/ports/boot_manager_port.h"
#include "engine/core/values/control_value.h"
#include "engine/core/variables/current_values.h"

namespace engine {
SecretBytes PasswordField(TextView password, size_t size) {
  SecretBytes field(size);
  CopyBytes(field, ElementBytes(password));
  return field;
}

SecretBytes EncodePasswordField(TextView password, size_t size,
                                void (*encode_default)(MutableBytes field)) {
  SecretBytes field = PasswordField(password, size);
  if (!password.empty()) Hooks().encode_password.RunOr(encode_default, field);
  return field;
}

SecretBytes StoredField(const Control& control, TextView text) {
  if (control.kind == ControlKind::Password && IsPasswordStoreControl(control)) {
    return EncodePasswordField(text, control.width);
  }
  return PasswordField(text, control.width);
}

SecretBytes ReadCachedValue(const Control& control) {
  SecretBytes value(control.width);
  if (control.HasStorage())
    IgnoreStatus(GetVariableValue(control.variable, control.offset, value),
                 "a variable without a value reads as zeros");
  return value;
}

bool IsDrivePassword(const Control& control) {
  return control.variable == variable::kDriveSecurity;
}

bool IsPasswordInstalled(const Control& control) { return !IsAllZero(ReadCachedValue(control)); }

bool CheckPassword(const Control& control, TextView typed) {
  return StoredField(control, NormalisePassword(control, typed)) == ReadCachedValue(control);
}

bool IsPasswordLengthAllowed(const Control& control, TextView password) {
  return password.size() >= GetQuestionMinimum(control.opcode) &&
         password.size() <= GetQuestionMaximum(control.opcode);
}

SecretText NormalisePassword(const Control& control, TextView typed) {
  SecretText password(typed);
  if (control.variable == variable::kPasswordRecord || IsDrivePassword(control)) {
    password.MakeUpperCase();
  }
  return password;
}

Status StorePassword(const Control& control, TextView typed) {
  const SecretText password = NormalisePassword(control, typed);
  SaveControlNewValue(&control, PasswordField(password, control.width));
  SaveControlOldValue(&control);

  const Status status = IsDrivePassword(control)
                            ? BootManager().HddPasswordControlCallback(control, password)
                            : SetControlValue(control, StoredField(control, password));
  RefreshHddSecurityVariable();
  RETURN_IF_ERROR(status);
  if (control.reset_required) TheEngineState().RequestReset();
  if (!control.has_callback) return Status::Success;

  // A driver that does not know the question has not refused it.
  const Status answer = CallControlCallback(control, CallbackRequest::Change);
  return answer == Status::NotFound ? Status::Success : answer;
}

}  // namespace engine
