#pragma once

#include <cstdint>

#include "platform/bytes.h"
#include "platform/efi/hii.h"
#include "platform/efi/types.h"
#include "platform/result.h"
#include "platform/status.h"
#include "platform/text.h"

// The value of one control: its slice of a cached variable. A control without storage answers
// NotFound and never touches a variable.
namespace engine {

struct Control;

// All the bytes of the value.
Result<ByteVector> GetControlValue(const Control& control);
// The value of a one-of, a checkbox or a numeric.
Result<uint64_t> GetControlNumber(const Control& control);
// The value of a string control, up to its terminator or its full width.
Result<Text> GetControlText(const Control& control);

// Edits through SetVariableValue; the value is cut or zero-extended to the control's width. None
// of them calls the driver.
Status SetControlValue(const Control& control, Bytes value);
Status SetControlNumber(const Control& control, uint64_t number);
Status SetControlText(const Control& control, TextView text);

// The control stores into the password record or the drive-security record.
bool IsPasswordStoreControl(const Control& control);

// A date or a time, from the clock, the wake-up timer or the variable, as the question says.
// From a variable only the control's own three fields are filled.
Result<efi::Time> GetDateTimeControlValue(const Control& control);
// A field out of range keeps its stored value when the storage is a variable.
Status SetDateTimeControlValue(const Control& control, const efi::Time& time);

// Reads the value from storage again; when it differs from the cached one it replaces it and the
// driver is told. Succeeds, changing nothing, when storage holds no value for the control.
Status ReloadControlValue(const Control& control);

// Sends the configuration string of an action control, if it has one.
Status RouteActionConfig(const Control& control);

}  // namespace engine
