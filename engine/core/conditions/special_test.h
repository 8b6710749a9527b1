#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/model/control.h"
#include "engine/core/model/special_control.h"

namespace engine {

// A form hands a control over to the engine by wrapping it in a condition that compares a question
// of a special variable with a value: an exit action's code, say, or kRepeated.
struct SpecialTest {
  // "One copy per entry": the variable's first 16 bits count the entries.
  static constexpr uint16_t kRepeated = 0xFFFF;

  uint16_t value;  // For a copy, its Control::repeat_entry.
  VariableIndex variable;
  const SpecialControl* special;  // Never null.

  bool IsRepeated() const { return value == kRepeated; }
};

// The outermost special test around the control; empty for an ordinary control.
std::optional<SpecialTest> GetConditionQuestionId(const Control& control);

}  // namespace engine
