#include "engine/core/conditions/operators.h"

#include <algorithm>

#include "engine/core/ifr/opcode_fields.h"
#include "platform/format.h"

namespace engine {
namespace {

using efi::IfrOp;
using efi::IfrType;
using Value = ExpressionValue;

constexpr uint16_t kUefiVersion = 0x0231;
constexpr uint64_t kShiftMask = 63;
// Keeps a form from doubling a string until memory runs out.
constexpr size_t kMaxStringLength = 0x10000;

enum class FindFormat : uint8_t { ExactCase, AnyCase };
enum class SpanFormat : uint8_t { FirstInside, FirstOutside };

uint8_t FormatOf(IfrOpcode opcode) { return opcode.As<efi::IfrWithByte>().value; }

Value Constant(IfrOpcode opcode, IfrType type) {
  return Value::Number(opcode.ReadUnsigned(sizeof(efi::IfrHeader), GetTypeWidth(type)), type);
}

Result<Value> Logic(IfrOp code, ValueStack& stack) {
  ASSIGN_OR_RETURN(const bool right, stack.PopBoolean());
  if (code == IfrOp::Not) return Value::Boolean(!right);
  ASSIGN_OR_RETURN(const bool left, stack.PopBoolean());
  return Value::Boolean(code == IfrOp::And ? left && right : left || right);
}

Result<Value> Comparison(IfrOp code, ValueStack& stack) {
  ASSIGN_OR_RETURN(const Value right, stack.PopValue());
  ASSIGN_OR_RETURN(const Value left, stack.PopValue());
  ASSIGN_OR_RETURN(const int order, CompareValues(left, right));
  switch (code) {
    case IfrOp::Equal:
      return Value::Boolean(order == 0);
    case IfrOp::NotEqual:
      return Value::Boolean(order != 0);
    case IfrOp::GreaterThan:
      return Value::Boolean(order > 0);
    case IfrOp::GreaterEqual:
      return Value::Boolean(order >= 0);
    case IfrOp::LessThan:
      return Value::Boolean(order < 0);
    default:
      return Value::Boolean(order <= 0);
  }
}

Result<Value> Arithmetic(IfrOp code, ValueStack& stack) {
  ASSIGN_OR_RETURN(const uint64_t right, stack.PopNumeric());
  if (code == IfrOp::BitwiseNot) return Value::Number(~right);
  ASSIGN_OR_RETURN(const uint64_t left, stack.PopNumeric());
  const uint32_t factor = static_cast<uint32_t>(right);
  switch (code) {
    case IfrOp::BitwiseAnd:
      return Value::Number(left & right);
    case IfrOp::BitwiseOr:
      return Value::Number(left | right);
    case IfrOp::ShiftLeft:
      return Value::Number(left << (right & kShiftMask));
    case IfrOp::ShiftRight:
      return Value::Number(left >> (right & kShiftMask));
    case IfrOp::Add:
      return Value::Number(left + right);
    case IfrOp::Subtract:
      return Value::Number(left - right);
    case IfrOp::Multiply:
      return Value::Number(left * factor);
    default:
      if (factor == 0) return Status::InvalidParameter;
      return Value::Number(code == IfrOp::Divide ? left / factor : left % factor);
  }
}

Result<Value> Conditional(ValueStack& stack) {
  ASSIGN_OR_RETURN(Value if_true, stack.PopValue());
  ASSIGN_OR_RETURN(Value if_false, stack.PopValue());
  ASSIGN_OR_RETURN(const bool condition, stack.PopBoolean());
  return std::move(condition ? if_true : if_false);
}

Result<Value> Duplicate(ValueStack& stack) {
  ASSIGN_OR_RETURN(Value value, stack.PopValue());
  stack.PushValue(value);
  return value;
}

// The hexadecimal digits after the first "0x", else the decimal digits that the text begins with.
uint64_t ParseNumberText(TextView text) {
  constexpr TextView kHexPrefix = u"0X";
  const size_t prefix = UpperCaseString(text).find(kHexPrefix);
  const unsigned base = prefix == Text::npos ? 10 : 16;
  if (prefix != Text::npos) text.remove_prefix(prefix + kHexPrefix.size());
  const auto end = std::find_if(text.begin(), text.end(), [&](char16_t character) {
    return HexDigitValue(character).value_or(base) >= base;
  });
  return ParseUnsigned(text.substr(0, end - text.begin()), base).value_or(0);
}

Result<Value> ToUint(ValueStack& stack) {
  ASSIGN_OR_RETURN(const Value value, stack.PopValue());
  if (!value.IsDefined()) return Status::Unsupported;
  return Value::Number(value.IsString() ? ParseNumberText(value.text) : value.number);
}

Result<Value> ToString(uint8_t format, ValueStack& stack) {
  constexpr TextView kFormats[] = {u"%ld", u"%ld", u"%lx", u"%lX"};
  ASSIGN_OR_RETURN(Value value, stack.PopValue());
  if (value.IsString()) return value;
  if (value.type == IfrType::Boolean) return Value::String(value.IsTrue() ? u"True" : u"False");
  if (!value.IsInteger() || format >= std::size(kFormats)) return Status::Unsupported;
  return Value::String(FormatWideString(kFormats[format], static_cast<int64_t>(value.number)));
}

Result<Value> ToBoolean(ValueStack& stack) {
  ASSIGN_OR_RETURN(const Value value, stack.PopValue());
  if (value.IsNumeric()) return Value::Boolean(value.IsTrue());
  if (value.text == u"true" || value.text == u"false") return Value::Boolean(value.text == u"true");
  return Value{};
}

Result<Value> Length(ValueStack& stack) {
  ASSIGN_OR_RETURN(const Text text, stack.PopString());
  return Value::Number(text.size());
}

Result<Value> Catenate(ValueStack& stack) {
  ASSIGN_OR_RETURN(const Text right, stack.PopString());
  ASSIGN_OR_RETURN(const Text left, stack.PopString());
  if (left.size() + right.size() > kMaxStringLength) return Status::OutOfResources;
  return Value::String(left + right);
}

Result<Value> Mid(ValueStack& stack) {
  ASSIGN_OR_RETURN(const uint64_t length, stack.PopInteger());
  ASSIGN_OR_RETURN(const uint64_t index, stack.PopInteger());
  ASSIGN_OR_RETURN(const Text text, stack.PopString());
  return Value::String(index < text.size() ? text.substr(index, length) : Text());
}

// What FIND, TOKEN and SPAN work on.
struct Search {
  Text text;
  Text pattern;
  uint64_t index;
};

Result<Search> PopSearch(ValueStack& stack) {
  Search search;
  ASSIGN_OR_RETURN(search.index, stack.PopInteger());
  ASSIGN_OR_RETURN(search.pattern, stack.PopString());
  ASSIGN_OR_RETURN(search.text, stack.PopString());
  return search;
}

Result<Value> Find(FindFormat format, ValueStack& stack) {
  if (format > FindFormat::AnyCase) return Status::Unsupported;
  ASSIGN_OR_RETURN(Search search, PopSearch(stack));
  if (search.index >= search.text.size()) return Value::Number(UINT64_MAX);
  if (format == FindFormat::AnyCase) {
    search.text = UpperCaseString(search.text);
    search.pattern = UpperCaseString(search.pattern);
  }
  return Value::Number(search.text.find(search.pattern, search.index));
}

Result<Value> Token(ValueStack& stack) {
  ASSIGN_OR_RETURN(const Search search, PopSearch(stack));
  TextView rest = search.text;
  for (uint64_t index = 0;; ++index) {
    const size_t end = search.pattern.empty() ? Text::npos : rest.find(search.pattern);
    if (index == search.index) return Value::String(Text(rest.substr(0, end)));
    if (end == Text::npos) return Value::String({});
    rest.remove_prefix(end + search.pattern.size());
  }
}

bool IsInRanges(char16_t character, TextView ranges) {
  for (size_t low = 0; low + 1 < ranges.size(); low += 2) {
    if (character >= ranges[low] && character <= ranges[low + 1]) return true;
  }
  return false;
}

Result<Value> Span(SpanFormat format, ValueStack& stack) {
  ASSIGN_OR_RETURN(const Search search, PopSearch(stack));
  if (search.index >= search.text.size()) return Status::Unsupported;
  const auto found =
      std::find_if(search.text.begin() + search.index, search.text.end(), [&](char16_t character) {
        const bool inside = IsInRanges(character, search.pattern);
        return format == (inside ? SpanFormat::FirstInside : SpanFormat::FirstOutside);
      });
  return Value::Number(found - search.text.begin());
}

}  // namespace

Result<Value> ApplyOperator(IfrOpcode opcode, ValueStack& stack) {
  const IfrOp code = opcode.code();
  if (code >= IfrOp::And && code <= IfrOp::Not) return Logic(code, stack);
  if (code >= IfrOp::Equal && code <= IfrOp::LessEqual) return Comparison(code, stack);
  if (code >= IfrOp::BitwiseAnd && code <= IfrOp::Modulo) return Arithmetic(code, stack);
  switch (code) {
    case IfrOp::Uint8:
      return Constant(opcode, IfrType::Uint8);
    case IfrOp::Uint16:
      return Constant(opcode, IfrType::Uint16);
    case IfrOp::Uint32:
      return Constant(opcode, IfrType::Uint32);
    case IfrOp::Uint64:
      return Constant(opcode, IfrType::Uint64);
    case IfrOp::True:
    case IfrOp::False:
      return Value::Boolean(code == IfrOp::True);
    case IfrOp::Zero:
    case IfrOp::One:
      return Value::Number(code == IfrOp::One, IfrType::Uint8);
    case IfrOp::Ones:
      return Value::Number(UINT64_MAX);
    case IfrOp::Version:
      return Value::Number(kUefiVersion, IfrType::Uint16);
    case IfrOp::Undefined:
      return Value{};
    case IfrOp::Conditional:
      return Conditional(stack);
    case IfrOp::Dup:
      return Duplicate(stack);
    case IfrOp::ToUint:
      return ToUint(stack);
    case IfrOp::ToString:
      return ToString(FormatOf(opcode), stack);
    case IfrOp::ToBoolean:
      return ToBoolean(stack);
    case IfrOp::Length:
      return Length(stack);
    case IfrOp::Catenate:
      return Catenate(stack);
    case IfrOp::Mid:
      return Mid(stack);
    case IfrOp::Find:
      return Find(FindFormat{FormatOf(opcode)}, stack);
    case IfrOp::Token:
      return Token(stack);
    case IfrOp::Span:
      return Span(SpanFormat{FormatOf(opcode)}, stack);
    default:
      return Status::Unsupported;
  }
}

}  // namespace engine
