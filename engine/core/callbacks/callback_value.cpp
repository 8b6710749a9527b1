#include "engine/core/callbacks/callback_value.h"

#include <algorithm>

#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/password_value.h"
#include "engine/core/variables/current_values.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"

namespace engine {
namespace {

using efi::IfrOp;
using efi::IfrType;

IfrType TypeOfQuestion(IfrOpcode opcode) {
  switch (opcode.code()) {
    case IfrOp::OneOf:
    case IfrOp::Numeric:
      return static_cast<IfrType>(opcode.As<efi::IfrNumeric>().flags & efi::IfrNumeric::kSizeMask);
    case IfrOp::Checkbox:
      return IfrType::Boolean;
    case IfrOp::Date:
      return IfrType::Date;
    case IfrOp::Time:
      return IfrType::Time;
    case IfrOp::OrderedList:
      return IfrType::Buffer;
    case IfrOp::Password:
    case IfrOp::String:
      return IfrType::String;
    case IfrOp::Ref:
      return IfrType::Ref;
    default:
      return IfrType::Other;
  }
}

SecretText TakeSecret(Text text) {
  SecretText secret(text);
  WipeBytes(MutableBytesAt(text.data(), text.size() * sizeof(char16_t)));
  return secret;
}

}  // namespace

// Drivers take the argument for the whole value union, whose largest member is a reference.
CallbackValue::CallbackValue(const Control& control, const std::optional<SecretBytes>& typed)
    : control_(control),
      type_(TypeOfQuestion(control.opcode)),
      argument_(std::max(control.width, sizeof(efi::IfrRefValue))),
      is_typed_password_(typed && control.kind == ControlKind::Password) {
  if (type_ == IfrType::String) {
    PassText(is_typed_password_ ? *typed : ReadCachedValue(control));
  } else if (type_ == IfrType::Other) {
    WriteAt(argument_, 0, GetActionConfiguration(control.opcode));
  } else {
    CopyBytes(argument_, ReadCachedValue(control));
  }
  original_ = argument_;
}

void CallbackValue::PassText(Bytes field) {
  passed_text_ = TakeSecret(TextFromField(field));
  string_.emplace(control_.handle, passed_text_.view());
  WriteAt(argument_, 0, string_->id());
}

// In its stored form. A stored password went to the driver encoded, and is left as it is unless the
// driver replaced it.
std::optional<SecretBytes> CallbackValue::ReturnedText() const {
  std::optional<Text> returned = GetHiiString(control_.handle, *ReadAt<StringId>(argument_));
  const SecretText text = returned ? TakeSecret(std::move(*returned)) : passed_text_;
  const bool is_password = control_.kind == ControlKind::Password;
  if (is_password && !is_typed_password_ && text == passed_text_) return std::nullopt;
  return StoredField(control_, text);
}

void CallbackValue::WriteBack() const {
  if (!control_.HasStorage()) return;
  const std::optional<SecretBytes> value =
      type_ == IfrType::String ? ReturnedText()
                               : SecretBytes(argument_.begin(), argument_.begin() + control_.width);
  if (value && *value != ReadCachedValue(control_)) {
    CacheIfListed(SetVariableValue(control_.variable, control_.offset, *value));
  }
}

}  // namespace engine
