#include "engine/core/values/control_value.h"

#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/config/driver_storage.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/model/control.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/byte_reader.h"
#include "platform/secret.h"
#include "platform/services.h"

namespace engine {
namespace {

// How a variable holds a date and a time.
struct StoredDate {
  uint16_t year;
  uint8_t month;
  uint8_t day;
};

struct StoredTime {
  uint8_t hour;
  uint8_t minute;
  uint8_t second;
};

constexpr uint8_t kLastMonth = 12;
constexpr uint8_t kLastDay = 31;
constexpr uint8_t kLastHour = 23;
constexpr uint8_t kLastMinute = 59;
constexpr uint8_t kLastSecond = 59;

// The control's bytes in storage; empty when storage does not hold them.
ByteVector ReadStoredValue(const Control& control) {
  const VariableRecord* record = FindVariable(control.variable);
  if (!record || record->never_read) return {};
  if (IsNvramVariable(control.variable)) {
    const ByteVector whole = ReadVariableByIndex(control.variable);
    return ToVector(Slice(Bytes(whole), control.offset, control.width).value_or(Bytes()));
  }
  if (!FitsWithin(control.offset, control.width, record->size)) return {};
  return ExtractQuestionConfig(control.variable, control.offset, control.width).value_or({});
}

template <typename Fields>
Result<Fields> GetFields(const Control& control) {
  if (!control.HasStorage()) return Status::NotFound;
  Fields fields{};
  RETURN_IF_ERROR(GetVariableValue(control.variable, control.offset, AsMutableBytes(fields)));
  return fields;
}

uint8_t FirstInRange(uint8_t wanted, uint8_t stored, uint8_t last, uint8_t otherwise) {
  if (wanted <= last) return wanted;
  return stored <= last ? stored : otherwise;
}

Status SetStoredDate(const Control& control, const efi::Time& date) {
  const auto stored = ReadAt<StoredDate>(ReadStoredValue(control)).value_or(StoredDate{0, 1, 1});
  const StoredDate fields{date.Year, FirstInRange(date.Month, stored.month, kLastMonth, 1),
                          FirstInRange(date.Day, stored.day, kLastDay, 1)};
  return SetControlValue(control, AsBytes(fields));
}

Status SetStoredTime(const Control& control, const efi::Time& time) {
  const auto stored = ReadAt<StoredTime>(ReadStoredValue(control)).value_or(StoredTime{});
  const StoredTime fields{FirstInRange(time.Hour, stored.hour, kLastHour, 0),
                          FirstInRange(time.Minute, stored.minute, kLastMinute, 0),
                          FirstInRange(time.Second, stored.second, kLastSecond, 0)};
  return SetControlValue(control, AsBytes(fields));
}

Result<efi::Time> GetStoredDateTime(const Control& control) {
  if (control.kind == ControlKind::Date) {
    ASSIGN_OR_RETURN(const auto date, GetFields<StoredDate>(control));
    return efi::Time{.Year = date.year, .Month = date.month, .Day = date.day};
  }
  ASSIGN_OR_RETURN(const auto time, GetFields<StoredTime>(control));
  return efi::Time{.Hour = time.hour, .Minute = time.minute, .Second = time.second};
}

Result<efi::Time> GetWakeUpTime() {
  bool enabled = false;
  bool pending = false;
  efi::Time time{};
  RETURN_IF_ERROR(RuntimeServices().GetWakeupTime(&enabled, &pending, &time));
  return time;
}

}  // namespace

Result<ByteVector> GetControlValue(const Control& control) {
  if (!control.HasStorage()) return Status::NotFound;
  ByteVector value(control.width);
  RETURN_IF_ERROR(GetVariableValue(control.variable, control.offset, value));
  return value;
}

Result<uint64_t> GetControlNumber(const Control& control) {
  ASSIGN_OR_RETURN(const ByteVector value, GetControlValue(control));
  return LoadUnsigned(value);
}

Result<Text> GetControlText(const Control& control) {
  ASSIGN_OR_RETURN(const ByteVector value, GetControlValue(control));
  return TextFromField(value);
}

Status SetControlValue(const Control& control, Bytes value) {
  if (!control.HasStorage()) return Status::NotFound;
  SecretBytes fitted(control.width);
  CopyBytes(fitted, value);
  return SetVariableValue(control.variable, control.offset, fitted);
}

Status SetControlNumber(const Control& control, uint64_t number) {
  return SetControlValue(control, AsBytes(number));
}

Status SetControlText(const Control& control, TextView text) {
  return SetControlValue(control, ElementBytes(text));
}

bool IsPasswordStoreControl(const Control& control) {
  return control.variable == variable::kPasswordRecord ||
         control.variable == variable::kDriveSecurity;
}

Result<efi::Time> GetDateTimeControlValue(const Control& control) {
  switch (GetDateTimeStorage(control.opcode)) {
    case DateTimeStorage::Clock:
      return CurrentTime();
    case DateTimeStorage::WakeUpTimer:
      return GetWakeUpTime();
    case DateTimeStorage::Variable:
      return GetStoredDateTime(control);
    default:
      return Status::Unsupported;
  }
}

Status SetDateTimeControlValue(const Control& control, const efi::Time& time) {
  switch (GetDateTimeStorage(control.opcode)) {
    case DateTimeStorage::Clock:
      return RuntimeServices().SetTime(&time);
    case DateTimeStorage::WakeUpTimer:
      return RuntimeServices().SetWakeupTime(true, &time);
    case DateTimeStorage::Variable:
      return control.kind == ControlKind::Date ? SetStoredDate(control, time)
                                               : SetStoredTime(control, time);
    default:
      return Status::Unsupported;
  }
}

Status ReloadControlValue(const Control& control) {
  const bool is_clock = control.kind == ControlKind::Date || control.kind == ControlKind::Time;
  if (is_clock && GetDateTimeStorage(control.opcode) != DateTimeStorage::Variable) {
    return Status::Success;
  }
  if (!control.HasStorage()) return Status::Success;

  const ByteVector stored = ReadStoredValue(control);
  const auto cached = Slice(CurrentValues().Get(control.variable), control.offset, stored.size());
  if (stored.empty() || (cached && SameBytes(*cached, stored))) return Status::Success;

  RETURN_IF_ERROR(CurrentValues().Write(control.variable, control.offset, stored));
  if (control.has_callback)
    KeepDriverValueIfRefused(CallControlCallback(control, CallbackRequest::Retrieve));
  return Status::Success;
}

Status RouteActionConfig(const Control& control) {
  if (!control.opcode) return Status::Unsupported;
  const Text configuration = GetText(control.handle, GetActionConfiguration(control.opcode));
  return configuration.empty() ? Status::Success : RouteConfig(configuration);
}

}  // namespace engine
