#pragma once

#include <optional>

#include "engine/core/conditions/expression_value.h"
#include "engine/core/model/setup_data.h"

namespace engine {

// Everything outside the setup data that an expression can reach.
class ExpressionHost {
 public:
  virtual ~ExpressionHost() = default;

  // `out` arrives zeroed and stays so where there is no value.
  virtual void ReadVariable(VariableIndex index, size_t offset, MutableBytes out) = 0;
  virtual Status WriteVariable(VariableIndex index, size_t offset, Bytes value) = 0;
  virtual std::optional<Text> GetString(efi::HiiHandle handle, StringId id) = 0;
  virtual Text GetDevicePathText(efi::HiiHandle handle) = 0;
  virtual Result<Text> ChangeCase(Text text, bool to_upper) = 0;
  virtual Result<bool> Matches(const Text& text, const Text& pattern) = 0;
};

// Evaluates IFR expressions on behalf of one control: its page resolves question ids and rules,
// its formset resolves strings, and THIS is its value.
class ExpressionEvaluator {
 public:
  ExpressionEvaluator(const SetupData& data, ExpressionHost& host, const Control& control)
      : data_(data), host_(host), control_(control) {}

  // The expression that follows a condition, a check, a RULE or a VALUE, up to the first opcode
  // that is no part of one. It must leave exactly one value.
  Result<ExpressionValue> EvaluateExpression(IfrOpcode holder);

  // The expression in the scope of a READ, a WRITE or a VALUE, where MAP, GET and SET work too.
  // Undefined when it fails.
  ExpressionValue EvaluateValueExpression(IfrOpcode holder);

  // Stores a number as the control's own value.
  Status SetQuestionValue(const ExpressionValue& value);

 private:
  struct Place {
    VariableIndex variable;
    size_t offset;
    size_t width;
  };

  Status Step(IfrOpcode opcode, ValueStack& stack);
  Result<ExpressionValue> Apply(IfrOpcode opcode, ValueStack& stack);
  Status RunValueScope(IfrOpcode scope, ValueStack& stack);

  ExpressionValue GetQuestionValue(efi::QuestionId id, PageIndex page);
  Result<ExpressionValue> TestQuestion(IfrOpcode opcode);
  Result<ExpressionValue> GetForeignValue(IfrOpcode opcode, ValueStack& stack);
  Result<PageIndex> FindPageOfDevice(StringId device_path);
  Result<ExpressionValue> GetOwnValue();
  Result<ExpressionValue> EvaluateRule(uint8_t rule_id);
  Result<ExpressionValue> LoadString(IfrOpcode opcode, ValueStack& stack);
  Result<ExpressionValue> Collate(efi::IfrOp code, ValueStack& stack);
  Result<ExpressionValue> Map(IfrOpcode opcode, ValueStack& stack);
  Result<ExpressionValue> AccessStore(IfrOpcode opcode, ValueStack& stack);

  ExpressionValue ReadNumber(const Place& place);
  Status WriteNumber(const Place& place, const ExpressionValue& value);

  const SetupData& data_;
  ExpressionHost& host_;
  const Control& control_;
  size_t rule_depth_ = 0;
  size_t steps_ = 0;
};

}  // namespace engine
