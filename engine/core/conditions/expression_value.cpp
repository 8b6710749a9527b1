#include "engine/core/conditions/expression_value.h"

namespace engine {

Result<int> CompareValues(const ExpressionValue& left, const ExpressionValue& right) {
  if (left.IsString() && right.IsString()) return left.text.compare(right.text);
  if (!left.IsNumeric() || !right.IsNumeric()) return Status::InvalidParameter;
  return (left.number > right.number) - (left.number < right.number);
}

Result<ExpressionValue> ValueStack::PopValue() {
  if (values_.empty()) return Status::AccessDenied;
  ExpressionValue value = std::move(values_.back());
  values_.pop_back();
  return value;
}

Result<uint64_t> ValueStack::PopInteger() {
  ASSIGN_OR_RETURN(const ExpressionValue value, PopValue());
  if (!value.IsInteger()) return Status::InvalidParameter;
  return value.number;
}

Result<uint64_t> ValueStack::PopNumeric() {
  ASSIGN_OR_RETURN(const ExpressionValue value, PopValue());
  if (!value.IsNumeric()) return Status::InvalidParameter;
  return value.number;
}

Result<bool> ValueStack::PopBoolean() {
  ASSIGN_OR_RETURN(const ExpressionValue value, PopValue());
  if (value.type != efi::IfrType::Boolean) return Status::InvalidParameter;
  return value.IsTrue();
}

Result<Text> ValueStack::PopString() {
  ASSIGN_OR_RETURN(ExpressionValue value, PopValue());
  if (!value.IsString()) return Status::InvalidParameter;
  return std::move(value.text);
}

Result<uint16_t> ValueStack::PopId() {
  ASSIGN_OR_RETURN(const ExpressionValue value, PopValue());
  if (!value.IsInteger() || value.number > UINT16_MAX) return Status::NotFound;
  return value.number;
}

}  // namespace engine
