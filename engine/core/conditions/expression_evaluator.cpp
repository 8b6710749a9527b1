#include "engine/core/conditions/expression_evaluator.h"

#include <algorithm>

#include "engine/core/conditions/operators.h"
#include "engine/core/conditions/special_test.h"
#include "engine/core/ifr/opcode_fields.h"
#include "platform/byte_reader.h"

namespace engine {
namespace {

using efi::IfrOp;
using Value = ExpressionValue;

// Rules may refer to each other in a circle, or each to the next twice.
constexpr size_t kMaxSteps = 10'000;
constexpr size_t kMaxRuleDepth = 16;

}  // namespace

Result<Value> ExpressionEvaluator::EvaluateExpression(IfrOpcode holder) {
  ValueStack stack;
  for (IfrOpcode opcode = holder.Next(); IsExpression(opcode); opcode = opcode.Next()) {
    RETURN_IF_ERROR(Step(opcode, stack));
  }
  ASSIGN_OR_RETURN(Value result, stack.PopValue());
  if (!stack.empty()) return Status::InvalidParameter;
  return result;
}

Value ExpressionEvaluator::EvaluateValueExpression(IfrOpcode holder) {
  ValueStack stack;
  if (IsError(RunValueScope(holder, stack))) return {};
  return stack.PopValue().value_or({});
}

Status ExpressionEvaluator::RunValueScope(IfrOpcode scope, ValueStack& stack) {
  for (IfrOpcode opcode : scope.Children()) {
    if (opcode.Is(IfrOp::Undefined)) return Status::Aborted;
    const bool is_map = opcode.Is(IfrOp::Map);
    if (is_map || IsExpression(opcode) || opcode.Is(IfrOp::Get) || opcode.Is(IfrOp::Set)) {
      RETURN_IF_ERROR(Step(opcode, stack));
    }
    if (!is_map) RETURN_IF_ERROR(RunValueScope(opcode, stack));
  }
  return Status::Success;
}

Status ExpressionEvaluator::Step(IfrOpcode opcode, ValueStack& stack) {
  if (++steps_ > kMaxSteps) return Status::Aborted;
  ASSIGN_OR_RETURN(Value result, Apply(opcode, stack));
  stack.PushValue(std::move(result));
  return Status::Success;
}

Result<Value> ExpressionEvaluator::Apply(IfrOpcode opcode, ValueStack& stack) {
  switch (opcode.code()) {
    case IfrOp::EqIdVal:
    case IfrOp::EqIdId:
    case IfrOp::EqIdValList:
    case IfrOp::QuestionRef1:
      return TestQuestion(opcode);
    case IfrOp::QuestionRef2: {
      ASSIGN_OR_RETURN(const efi::QuestionId id, stack.PopId());
      return GetQuestionValue(id, control_.page);
    }
    case IfrOp::QuestionRef3:
      return GetForeignValue(opcode, stack);
    case IfrOp::This:
      return GetOwnValue();
    case IfrOp::RuleRef:
      return EvaluateRule(opcode.As<efi::IfrWithByte>().value);
    case IfrOp::StringRef1:
    case IfrOp::StringRef2:
      return LoadString(opcode, stack);
    case IfrOp::ToLower:
    case IfrOp::ToUpper:
    case IfrOp::Match:
      return Collate(opcode.code(), stack);
    case IfrOp::Map:
      return Map(opcode, stack);
    case IfrOp::Get:
    case IfrOp::Set:
      return AccessStore(opcode, stack);
    default:
      return ApplyOperator(opcode, stack);
  }
}

Value ExpressionEvaluator::ReadNumber(const Place& place) {
  uint64_t number = 0;
  const MutableBytes bytes = AsMutableBytes(number).first(std::min(place.width, sizeof(number)));
  if (place.variable != kNoVariable && !bytes.empty()) {
    host_.ReadVariable(place.variable, place.offset, bytes);
  }
  return Value::Number(number);
}

Status ExpressionEvaluator::WriteNumber(const Place& place, const Value& value) {
  if (place.variable == kNoVariable || !value.IsNumeric()) return Status::InvalidParameter;
  // These run whenever a control is drawn, which must not count as an edit.
  const Bytes bytes = AsBytes(value.number).first(std::min(place.width, sizeof(value.number)));
  if (ReadNumber(place).number == LoadUnsigned(bytes)) return Status::Success;
  return host_.WriteVariable(place.variable, place.offset, bytes);
}

// A question that does not exist reads as zero.
Value ExpressionEvaluator::GetQuestionValue(efi::QuestionId id, PageIndex page) {
  const Control* question = data_.FindQuestion(page, id);
  if (!question) return Value::Number(0);
  return ReadNumber({question->variable, question->offset, question->width});
}

Status ExpressionEvaluator::SetQuestionValue(const Value& value) {
  return WriteNumber({control_.variable, control_.offset, control_.width}, value);
}

Result<Value> ExpressionEvaluator::TestQuestion(IfrOpcode opcode) {
  const auto test = opcode.As<efi::IfrQuestionTest>();
  const Value value = GetQuestionValue(test.question_id, control_.page);
  if (opcode.Is(IfrOp::EqIdVal)) {
    return Value::Boolean(value.number == TestedValue(control_, test.operand));
  }
  if (opcode.Is(IfrOp::EqIdId)) {
    return Value::Boolean(value.number == GetQuestionValue(test.operand, control_.page).number);
  }
  if (opcode.Is(IfrOp::QuestionRef1)) return value;

  const std::vector<uint16_t> list = ReadArray<uint16_t>(opcode.bytes(sizeof(test)));
  const auto end = list.begin() + std::min(list.size(), size_t{test.operand});
  return Value::Boolean(std::any_of(list.begin(), end, [&](uint16_t listed) {
    return TestedValue(control_, listed) == static_cast<uint16_t>(value.number);
  }));
}

Result<Value> ExpressionEvaluator::GetForeignValue(IfrOpcode opcode, ValueStack& stack) {
  ASSIGN_OR_RETURN(const efi::QuestionId id, stack.PopId());
  const auto reference = opcode.As<efi::IfrQuestionRef3>();
  PageIndex page = control_.page;
  if (!reference.formset.IsZero()) {
    const Page* first = data_.FindPageOfFormset(reference.formset);
    if (!first) return Status::InvalidParameter;
    page = first->index;
  } else if (reference.device_path != StringId::None) {
    ASSIGN_OR_RETURN(page, FindPageOfDevice(reference.device_path));
  }
  return GetQuestionValue(id, page);
}

// Fails unless exactly one formset belongs to the device.
Result<PageIndex> ExpressionEvaluator::FindPageOfDevice(StringId device_path) {
  const Text wanted = host_.GetString(control_.handle, device_path).value_or(Text());
  const Page* found = nullptr;
  for (const Page& page : data_.pages()) {
    const bool is_first_page = page.parent == kRootPage || page.dynamic;
    if (page.index == kRootPage || !page.IsPresent() || !is_first_page) continue;
    if (wanted.empty() || host_.GetDevicePathText(page.handle) != wanted) continue;
    if (found && found->handle != page.handle) return Status::InvalidParameter;
    found = &page;
  }
  if (!found) return Status::NotFound;
  return found->index;
}

// For a check, the value of the question that holds it. Only a check sees a string as text.
Result<Value> ExpressionEvaluator::GetOwnValue() {
  if (!IsCheck(control_.condition)) {
    return ReadNumber({control_.variable, control_.offset, control_.width});
  }
  const Control* owner = data_.FindControlByQuestionId(control_.page, control_.question_id);
  if (!owner) return Status::Unsupported;
  if (owner->kind != ControlKind::String || !owner->HasStorage()) {
    return ReadNumber({owner->variable, owner->offset, owner->width});
  }
  ByteVector field(owner->width);
  host_.ReadVariable(owner->variable, owner->offset, field);
  Text text = TextFromField(field);
  if (text.empty()) return Status::NotStarted;
  return Value::String(std::move(text));
}

Result<Value> ExpressionEvaluator::EvaluateRule(uint8_t rule_id) {
  const Control* rule = data_.FindRule(control_.page, rule_id);
  if (!rule) return Status::NotFound;
  if (rule_depth_ == kMaxRuleDepth) return Status::InvalidParameter;
  ++rule_depth_;
  Result<Value> value = EvaluateExpression(rule->condition);
  --rule_depth_;
  return value;
}

Result<Value> ExpressionEvaluator::LoadString(IfrOpcode opcode, ValueStack& stack) {
  if (opcode.Is(IfrOp::StringRef2)) {
    ASSIGN_OR_RETURN(const uint16_t id, stack.PopId());
    return Value::String(host_.GetString(control_.handle, StringId{id}).value_or(Text()));
  }
  std::optional<Text> text =
      host_.GetString(control_.handle, opcode.As<efi::IfrWithString>().string);
  if (!text) return Status::NotFound;
  return Value::String(std::move(*text));
}

Result<Value> ExpressionEvaluator::Collate(IfrOp code, ValueStack& stack) {
  ASSIGN_OR_RETURN(Text text, stack.PopString());
  if (code == IfrOp::Match) {
    ASSIGN_OR_RETURN(const Text pattern, stack.PopString());
    ASSIGN_OR_RETURN(const bool matches, host_.Matches(text, pattern));
    return Value::Boolean(matches);
  }
  ASSIGN_OR_RETURN(text, host_.ChangeCase(std::move(text), code == IfrOp::ToUpper));
  return Value::String(std::move(text));
}

// The scope holds pairs of single opcodes: a value to match, and what it maps to.
Result<Value> ExpressionEvaluator::Map(IfrOpcode opcode, ValueStack& stack) {
  ASSIGN_OR_RETURN(const Value key, stack.PopValue());
  bool is_result = false;
  bool matched = false;
  for (IfrOpcode entry : opcode.Children()) {
    ValueStack no_operands;
    ASSIGN_OR_RETURN(Value value, Apply(entry, no_operands));
    if (matched) return value;
    matched = !is_result && CompareValues(key, value).value_or(1) == 0;
    is_result = !is_result;
  }
  return Status::NotFound;
}

Result<Value> ExpressionEvaluator::AccessStore(IfrOpcode opcode, ValueStack& stack) {
  const auto access = opcode.As<efi::IfrStoreAccess>();
  const std::optional<VariableIndex> variable =
      data_.FindVariableIndex(access.store_id, control_.handle, StringId{access.store_info});
  if (!variable) return Status::NotFound;
  const size_t offset = data_.variables()[*variable].name_value ? 0 : access.store_info;
  const Place place{*variable, offset, GetTypeWidth(access.type)};
  if (opcode.Is(IfrOp::Get)) return ReadNumber(place);

  ASSIGN_OR_RETURN(Value value, stack.PopValue());
  RETURN_IF_ERROR(WriteNumber(place, value));
  return value;
}

}  // namespace engine
