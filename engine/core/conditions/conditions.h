#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/model/control.h"
#include "engine/core/model/setup_data.h"
#include "platform/result.h"

namespace engine {

enum class ConditionState : uint8_t {
  Normal = 0,
  Suppressed = 1,
  GrayedOut = 3,
  Inconsistent = 4,  // An inconsistent-if check that holds.
  NoSubmit = 5,      // A no-submit-if check that holds.
};

// What the control's conditions, the cached values and the access level make of it now.
ConditionState EvaluateControlCondition(const Control& control);

// Both show the message of the first check that holds, and then return true.
bool CheckPageInconsistency(const Page& page);
bool CheckNoSubmitErrors(const SetupData& data);

// The value, in the control's width, of the expression that gives its default.
Result<ByteVector> EvaluateDefaultExpression(const Control& control);

struct QuestionOptions {
  efi::HiiHandle handle = nullptr;  // Owns the options' texts.
  std::vector<QuestionOption> options;
};

// The options of a one-of or ordered list that are not suppressed now; for a checkbox, the
// engine's "Disabled" and "Enabled".
QuestionOptions GetQuestionOptions(const Control& control);

}  // namespace engine
