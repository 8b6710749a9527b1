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

// What a test of the control's conditions compares with, when its IFR says `written`.
inline uint16_t TestedValue(const Control& control, uint16_t written) {
  return written == SpecialTest::kRepeated ? control.repeat_entry.value_or(written) : written;
}

// The outermost special test around the control; empty for an ordinary control.
std::optional<SpecialTest> GetConditionQuestionId(const Control& control);

}  // namespace engine
