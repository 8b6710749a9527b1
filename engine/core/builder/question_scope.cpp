#include "engine/core/builder/question_scope.h"

#include <algorithm>

#include "engine/core/ifr/opcode_fields.h"

namespace engine {
namespace {

using efi::IfrOp;
using efi::IfrType;

constexpr uint16_t kStandardStore = 0;
constexpr uint16_t kManufacturingStore = 0x20;
constexpr int kRefreshTicksPerSecond = 5;

ByteVector Resized(Bytes value, size_t width) {
  ByteVector resized = ToVector(value);
  resized.resize(width);
  return resized;
}

// A reference has no storage here; its default is its target.
size_t DefaultWidth(const Control& control) {
  return control.kind == ControlKind::Reference ? sizeof(efi::IfrRefValue) : control.width;
}

// From now on, loading defaults resets the control; to zero unless a value is given.
void EnableDefaults(Control& control) {
  control.standard_default.resize(DefaultWidth(control));
  control.manufacturing_default.resize(DefaultWidth(control));
}

// The number that a default's VALUE holds, when that is all it holds.
Bytes ConstantOf(IfrOpcode default_opcode) {
  const IfrOpcode value = default_opcode.HasScope() ? default_opcode.Next() : IfrOpcode();
  const IfrOpcode constant = value.Next();
  const bool is_number = constant.code() >= IfrOp::Uint8 && constant.code() <= IfrOp::Uint64;
  if (!value.Is(IfrOp::Value) || !is_number || !constant.Next().Is(IfrOp::End)) return {};
  return constant.bytes(sizeof(efi::IfrHeader));
}

// The value of a DEFAULT in the control's width; empty when it holds none.
ByteVector CopyIfrTypedValue(IfrOpcode opcode, const Control& control,
                             const ParseContext& context) {
  const IfrType type = opcode.As<efi::IfrDefault>().type;
  if (type == IfrType::String && control.kind == ControlKind::String) {
    const Text text =
        context.get_string(control.handle, opcode.As<StringId>(sizeof(efi::IfrDefault)));
    return Resized(ElementBytes(text), control.width);
  }
  Bytes value = opcode.bytes(sizeof(efi::IfrDefault));
  if (type == IfrType::Other) {
    value = ConstantOf(opcode);
  } else if (type != IfrType::Buffer) {
    value = value.first(std::min(value.size(), GetTypeWidth(type)));
  }
  return value.empty() ? ByteVector() : Resized(value, DefaultWidth(control));
}

void ParseDefault(IfrOpcode opcode, Control& control, const ParseContext& context) {
  const auto header = opcode.As<efi::IfrDefault>();
  ByteVector value = CopyIfrTypedValue(opcode, control, context);
  if ((opcode.HasScope() && header.type > IfrType::Buffer) ||
      (value.empty() && header.type == IfrType::Other)) {
    control.default_is_expression = true;
    return;
  }
  if (value.empty()) return;
  EnableDefaults(control);
  if (header.default_id == kStandardStore) control.standard_default = value;
  if (header.default_id == kManufacturingStore) control.manufacturing_default = value;
  control.extra_defaults.push_back({header.default_id, std::move(value)});
}

void ParseOption(IfrOpcode opcode, Control& control) {
  if (control.kind != ControlKind::OneOf) return;
  const uint8_t flags = opcode.As<efi::IfrOneOfOption>().flags;
  const uint64_t value = GetOptionValue(opcode);
  if (flags & efi::IfrOneOfOption::kStandardDefault) {
    control.standard_default = Resized(AsBytes(value), control.width);
  }
  if (flags & efi::IfrOneOfOption::kManufacturingDefault) {
    control.manufacturing_default = Resized(AsBytes(value), control.width);
  }
}

void ParseCheckboxFlags(Control& control) {
  const uint8_t flags = control.opcode.As<efi::IfrCheckbox>().flags;
  const bool standard = flags & efi::IfrCheckbox::kStandardDefault;
  const bool manufacturing = flags & efi::IfrCheckbox::kManufacturingDefault;
  if (!standard && !manufacturing) return;
  control.standard_default = {standard};
  control.manufacturing_default = {manufacturing};
}

// Without a DEFAULT, a list returns to the order of its options: zeros would empty it.
void ParseOrderedList(Control& control) {
  const size_t element_width = GetOrderedListElementWidth(control.opcode);
  control.width = GetOrderedListEntries(control.opcode) * element_width;
  ByteVector order;
  for (IfrOpcode option : control.opcode.Descendants()) {
    if (!option.Is(IfrOp::OneOfOption)) continue;
    const uint64_t value = GetOptionValue(option);
    const Bytes element = AsBytes(value).first(element_width);
    order.insert(order.end(), element.begin(), element.end());
  }
  control.standard_default = control.manufacturing_default = Resized(order, control.width);
}

void ParseQuestionOpcode(Control& control) {
  const auto question = control.opcode.As<efi::IfrQuestion>();
  control.question_id = question.question_id;
  control.read_only |= (question.flags & question.kReadOnly) != 0;
  control.has_callback = question.flags & question.kCallback;
  control.reset_required = question.flags & question.kResetRequired;
  control.width = GetQuestionWidth(control.opcode);

  switch (control.opcode.code()) {
    case IfrOp::OneOf:
    case IfrOp::Numeric:
      return EnableDefaults(control);
    case IfrOp::Checkbox:
      return ParseCheckboxFlags(control);
    case IfrOp::OrderedList:
      return ParseOrderedList(control);
    case IfrOp::Date:
    case IfrOp::Time:
      if (GetDateTimeStorage(control.opcode) == DateTimeStorage::Clock) {
        control.refresh_interval = kRefreshTicksPerSecond;
      }
      return;
    case IfrOp::Action:
      if (FindConditionScope(control.opcode) == kPeriodicActionMarker) control.refresh_interval = 1;
      return;
    default:
      return;
  }
}

}  // namespace

void ParseQuestionScope(Control& control, bool in_standard_map, const ParseContext& context) {
  ParseQuestionOpcode(control);
  control.refresh_group = GetRefreshGroup(control.opcode);
  for (IfrOpcode opcode : control.opcode.Descendants()) {
    switch (opcode.code()) {
      case IfrOp::OneOfOption:
        ParseOption(opcode, control);
        break;
      case IfrOp::Default:
        ParseDefault(opcode, control, context);
        break;
      case IfrOp::Locked:
        control.read_only = true;
        break;
      case IfrOp::Refresh:
        control.refresh_interval =
            std::min(opcode.As<efi::IfrWithByte>().value * kRefreshTicksPerSecond, UINT8_MAX);
        break;
      case IfrOp::Map:
      case IfrOp::Read:
      case IfrOp::Write:
        control.has_value_expressions = in_standard_map;
        break;
      default:
        break;
    }
  }
}

}  // namespace engine
