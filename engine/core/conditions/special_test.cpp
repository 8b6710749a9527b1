#include "engine/core/conditions/special_test.h"

#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/model/setup_data.h"

namespace engine {
namespace {

using efi::IfrOp;

IfrOpcode FindFirstTest(IfrOpcode condition) {
  for (IfrOpcode term = condition.Next(); IsExpression(term); term = term.Next()) {
    if (term.Is(IfrOp::EqIdVal) || term.Is(IfrOp::EqIdValList)) return term;
  }
  return {};
}

}  // namespace

std::optional<SpecialTest> GetConditionQuestionId(const Control& control) {
  const SetupData& data = Model();
  for (IfrOpcode condition : ListEnclosingConditions(control.opcode)) {
    const IfrOpcode test = FindFirstTest(condition);
    if (!test) continue;
    const auto fields = test.As<efi::IfrQuestionTest>();
    const Control* question = data.FindQuestion(control.page, fields.question_id);
    const VariableRecord* record = question ? data.FindVariable(question->variable) : nullptr;
    const SpecialControl* special = record ? data.FindSpecialControl(record->guid) : nullptr;
    if (!special) continue;
    const uint16_t value =
        test.Is(IfrOp::EqIdVal) ? fields.operand : test.As<uint16_t>(sizeof(fields));
    return SpecialTest{TestedValue(control, value), question->variable, special};
  }
  return std::nullopt;
}

}  // namespace engine
