#pragma once

#include <cstdint>
#include <vector>

#include "platform/efi/ifr.h"
#include "platform/result.h"
#include "platform/text.h"

namespace engine {

// An operand or result of an IFR expression. Strings are held as text, so that evaluating adds
// nothing to the HII database.
struct ExpressionValue {
  static ExpressionValue Number(uint64_t number, efi::IfrType type = efi::IfrType::Uint64) {
    return {type, number};
  }
  static ExpressionValue Boolean(bool truth) { return {efi::IfrType::Boolean, truth}; }
  static ExpressionValue String(Text text) { return {efi::IfrType::String, 0, std::move(text)}; }

  bool IsInteger() const { return type <= efi::IfrType::Uint64; }
  // Integers, booleans, times and dates.
  bool IsNumeric() const { return type <= efi::IfrType::Date; }
  bool IsString() const { return type == efi::IfrType::String; }
  bool IsDefined() const { return IsNumeric() || IsString(); }
  bool IsTrue() const { return IsNumeric() && number != 0; }

  efi::IfrType type = efi::IfrType::Undefined;
  uint64_t number = 0;
  Text text;
};

// Below, at or above zero. InvalidParameter unless both are numbers or both are strings.
Result<int> CompareValues(const ExpressionValue& left, const ExpressionValue& right);

// Popping fails with AccessDenied when the stack is empty, and with InvalidParameter when the
// value is of another type.
class ValueStack {
 public:
  bool empty() const { return values_.empty(); }

  void PushValue(ExpressionValue value) { values_.push_back(std::move(value)); }
  Result<ExpressionValue> PopValue();
  Result<uint64_t> PopInteger();
  Result<uint64_t> PopNumeric();
  Result<bool> PopBoolean();
  Result<Text> PopString();
  // A question id or string id; NotFound for anything else.
  Result<uint16_t> PopId();

 private:
  std::vector<ExpressionValue> values_;
};

}  // namespace engine
