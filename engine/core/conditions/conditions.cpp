#include "engine/core/conditions/conditions.h"

#include "engine/core/builder/hii_formsets.h"
#include "engine/core/conditions/expression_evaluator.h"
#include "engine/core/engine_state.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/services/messages.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "platform/efi/unicode_collation.h"
#include "platform/services.h"
#include "strings/engine.h"

namespace engine {
namespace {

using efi::IfrOp;

// Evaluates against the engine's pages, its variable cache and the HII database.
class LiveEvaluator final : private ExpressionHost, public ExpressionEvaluator {
 public:
  LiveEvaluator(const SetupData& data, const Control& control)
      : ExpressionEvaluator(data, *this, control) {}

 private:
  void ReadVariable(VariableIndex index, size_t offset, MutableBytes out) override {
    IgnoreStatus(GetVariableValue(index, offset, out), "a variable without a value reads as zeros");
  }
  Status WriteVariable(VariableIndex index, size_t offset, Bytes value) override {
    return SetVariableValue(index, offset, value);
  }
  std::optional<Text> GetString(efi::HiiHandle handle, StringId id) override {
    return GetHiiString(handle, id);
  }
  Text GetDevicePathText(efi::HiiHandle handle) override { return DevicePathText(handle); }

  Result<Text> ChangeCase(Text text, bool to_upper) override {
    auto* collation = LocateUnicodeCollation();
    if (!collation) return Status::NotFound;
    (to_upper ? collation->StrUpr : collation->StrLwr)(collation, text.data());
    return text;
  }
  Result<bool> Matches(const Text& text, const Text& pattern) override {
    auto* collation = LocateUnicodeCollation();
    if (!collation) return Status::NotFound;
    return collation->MetaiMatch(collation, text.c_str(), pattern.c_str());
  }
};

void RunValueExpressions(const SetupData& data, const Control& control) {
  LiveEvaluator evaluator(data, control);
  for (IfrOpcode opcode : control.opcode.Descendants()) {
    if (opcode.Is(IfrOp::Read)) {
      IgnoreStatus(evaluator.SetQuestionValue(evaluator.EvaluateValueExpression(opcode)),
                   "a value that cannot be set leaves the question as it was");
    } else if (opcode.Is(IfrOp::Write) || opcode.Is(IfrOp::Value)) {
      evaluator.EvaluateValueExpression(opcode);
    }
  }
}

ConditionState StateWhenTrue(IfrOpcode condition) {
  switch (condition.code()) {
    case IfrOp::GrayOutIf:
      return ConditionState::GrayedOut;
    case IfrOp::InconsistentIf:
      return ConditionState::Inconsistent;
    case IfrOp::NoSubmitIf:
      return ConditionState::NoSubmit;
    default:
      return ConditionState::Suppressed;
  }
}

ConditionState StateByAccess(ControlAccess access) {
  if (TheEngineState().access_level() != AccessLevel::User) return ConditionState::Normal;
  if (access == ControlAccess::ReadOnlyForUser) return ConditionState::GrayedOut;
  return access == ControlAccess::HiddenFromUser ? ConditionState::Suppressed
                                                 : ConditionState::Normal;
}

// `conditions` run from the outermost in. One that cannot be evaluated counts as false, and so do
// all inside it.
ConditionState EvaluateConditionAt(const SetupData& data, const Control& control,
                                   std::span<const IfrOpcode> conditions) {
  if (control.access != ControlAccess::Conditional) return StateByAccess(control.access);
  ConditionState state = ConditionState::Normal;
  for (IfrOpcode condition : conditions) {
    const Result<ExpressionValue> value =
        LiveEvaluator(data, control).EvaluateExpression(condition);
    if (!value) break;
    if (value->IsTrue()) state = StateWhenTrue(condition);
    if (state == ConditionState::Suppressed) break;
  }
  return state;
}

bool IsOptionSuppressed(const SetupData& data, const Control& control, IfrOpcode option) {
  std::vector<IfrOpcode> conditions = ListEnclosingConditions(option);
  std::erase_if(conditions, [&](IfrOpcode condition) {
    return condition.position() < control.opcode.position();
  });
  return !conditions.empty() &&
         EvaluateConditionAt(data, control, conditions) == ConditionState::Suppressed;
}

ConditionState EvaluateCondition(const SetupData& data, const Control& control) {
  if (control.has_value_expressions) RunValueExpressions(data, control);
  if (IsCheck(control.condition)) {
    return EvaluateConditionAt(data, control, {&control.condition, 1});
  }
  return EvaluateConditionAt(data, control, ListEnclosingConditions(control.opcode));
}

bool ShowFirstFailedCheck(const SetupData& data, const Page& page, ControlKind kind,
                          StringId title) {
  for (const Control* control : page.controls) {
    if (control->kind != kind) continue;
    if (EvaluateCondition(data, *control) != StateWhenTrue(control->condition)) continue;
    const StringId message = control->condition.As<efi::IfrWithString>().string;
    ShowMessage(GetText(title), GetText(control->handle, message));
    return true;
  }
  return false;
}

}  // namespace

ConditionState EvaluateControlCondition(const Control& control) {
  return EvaluateCondition(Model(), control);
}

bool CheckPageInconsistency(const Page& page) {
  return ShowFirstFailedCheck(Model(), page, ControlKind::InconsistentIf,
                              strings::InconsistencyError);
}

bool CheckNoSubmitErrors(const SetupData& data) {
  for (const Page& page : data.pages()) {
    if (ShowFirstFailedCheck(data, page, ControlKind::NoSubmitIf, strings::SubmitError)) {
      return true;
    }
  }
  return false;
}

Result<ByteVector> EvaluateDefaultExpression(const Control& control) {
  for (IfrOpcode opcode : control.opcode.Descendants()) {
    if (!opcode.Is(IfrOp::Value) || !opcode.Parent().Is(IfrOp::Default)) continue;
    ASSIGN_OR_RETURN(const ExpressionValue value,
                     LiveEvaluator(Model(), control).EvaluateExpression(opcode));
    if (!value.IsDefined()) return Status::Unsupported;
    ByteVector bytes(control.width);
    CopyBytes(bytes, value.IsString() ? ElementBytes(value.text) : AsBytes(value.number));
    return bytes;
  }
  return Status::NotFound;
}

QuestionOptions GetQuestionOptions(const Control& control) {
  if (control.generated_options) return {control.handle, *control.generated_options};
  if (control.opcode.Is(IfrOp::Checkbox)) {
    return {TheEngineState().hii_handle(), {{strings::Disabled, 0}, {strings::Enabled, 1}}};
  }
  const SetupData& data = Model();
  QuestionOptions list{control.handle};
  for (IfrOpcode option : control.opcode.Descendants()) {
    if (!option.Is(IfrOp::OneOfOption) || IsOptionSuppressed(data, control, option)) continue;
    list.options.push_back({option.As<efi::IfrOneOfOption>().text, GetOptionValue(option)});
  }
  return list;
}

}  // namespace engine
