#include "engine/core/ifr/opcode_fields.h"

#include <algorithm>

namespace engine {
namespace {

using efi::IfrOp;

enum class Limit { Minimum, Maximum, Step };

bool IsBetween(IfrOp code, IfrOp first, IfrOp last) { return code >= first && code <= last; }

bool HasPrompt(IfrOpcode opcode) { return IsQuestion(opcode) || opcode.Is(IfrOp::ResetButton); }

size_t NumberWidth(IfrOpcode opcode) {
  return size_t{1} << (opcode.As<efi::IfrNumeric>().flags & efi::IfrNumeric::kSizeMask);
}

uint64_t NumericLimit(IfrOpcode opcode, Limit limit) {
  if (!opcode.Is(IfrOp::Numeric)) return 0;
  const size_t width = NumberWidth(opcode);
  return opcode.ReadUnsigned(sizeof(efi::IfrNumeric) + width * static_cast<size_t>(limit), width);
}

size_t OptionWidth(IfrOpcode option) {
  const efi::IfrType type = option.As<efi::IfrOneOfOption>().type;
  return type <= efi::IfrType::Uint64 ? GetTypeWidth(type) : 1;
}

}  // namespace

bool IsQuestion(IfrOpcode opcode) {
  const IfrOp code = opcode.code();
  return IsBetween(code, IfrOp::OneOf, IfrOp::Password) ||
         IsBetween(code, IfrOp::Date, IfrOp::String) || code == IfrOp::Action ||
         code == IfrOp::Ref || code == IfrOp::OrderedList;
}

bool IsForm(IfrOpcode opcode) { return opcode.Is(IfrOp::Form) || opcode.Is(IfrOp::FormMap); }

bool IsCondition(IfrOpcode opcode) {
  const IfrOp code = opcode.code();
  return code == IfrOp::SuppressIf || code == IfrOp::GrayOutIf || code == IfrOp::DisableIf;
}

bool IsCheck(IfrOpcode opcode) {
  return opcode.Is(IfrOp::InconsistentIf) || opcode.Is(IfrOp::NoSubmitIf);
}

bool IsExpression(IfrOpcode opcode) {
  const IfrOp code = opcode.code();
  return IsBetween(code, IfrOp::EqIdVal, IfrOp::Not) ||
         IsBetween(code, IfrOp::ToLower, IfrOp::ToUpper) ||
         IsBetween(code, IfrOp::Equal, IfrOp::Span) || code == IfrOp::Version ||
         code == IfrOp::Match || code == IfrOp::Catenate;
}

StringId GetOpcodePrompt(IfrOpcode opcode) {
  return HasPrompt(opcode) ? opcode.As<efi::IfrStatement>().prompt : StringId{};
}

StringId GetOpcodeHelp(IfrOpcode opcode) {
  const bool has_help = HasPrompt(opcode) || opcode.Is(IfrOp::Text);
  return has_help ? opcode.As<efi::IfrStatement>().help : StringId{};
}

StringId GetOpcodeTitle(IfrOpcode opcode) {
  if (opcode.Is(IfrOp::Form)) return opcode.As<efi::IfrForm>().title;
  if (opcode.Is(IfrOp::Subtitle)) return opcode.As<efi::IfrStatement>().prompt;
  return opcode.Is(IfrOp::FormSet) ? opcode.As<efi::IfrFormSet>().title : StringId{};
}

StringId GetTextValue(IfrOpcode opcode) {
  return opcode.Is(IfrOp::Text) ? opcode.As<efi::IfrText>().text : StringId{};
}

StringId GetActionConfiguration(IfrOpcode opcode) {
  return opcode.Is(IfrOp::Action) ? opcode.As<efi::IfrAction>().configuration : StringId{};
}

uint16_t GetResetDefaultId(IfrOpcode opcode) {
  return opcode.Is(IfrOp::ResetButton) ? opcode.As<efi::IfrResetButton>().default_id : 0;
}

uint64_t GetQuestionMinimum(IfrOpcode opcode) {
  if (opcode.Is(IfrOp::Password)) return opcode.As<efi::IfrPassword>().minimum_length;
  if (opcode.Is(IfrOp::String)) return opcode.As<efi::IfrString>().minimum_length;
  return NumericLimit(opcode, Limit::Minimum);
}

uint64_t GetQuestionMaximum(IfrOpcode opcode) {
  if (opcode.Is(IfrOp::Password)) return opcode.As<efi::IfrPassword>().maximum_length;
  if (opcode.Is(IfrOp::String)) return opcode.As<efi::IfrString>().maximum_length;
  return NumericLimit(opcode, Limit::Maximum);
}

uint64_t GetQuestionStep(IfrOpcode opcode) { return NumericLimit(opcode, Limit::Step); }

NumberDisplay NumberDisplayOf(IfrOpcode opcode) {
  if (!opcode.Is(IfrOp::Numeric)) return NumberDisplay::Hexadecimal;
  switch (opcode.As<efi::IfrNumeric>().flags & efi::IfrNumeric::kDisplayMask) {
    case efi::IfrNumeric::kDisplaySigned:
      return NumberDisplay::SignedDecimal;
    case efi::IfrNumeric::kDisplayHexadecimal:
      return NumberDisplay::Hexadecimal;
    default:
      return NumberDisplay::UnsignedDecimal;
  }
}

DateTimeStorage GetDateTimeStorage(IfrOpcode opcode) {
  if (!opcode) return DateTimeStorage::Clock;
  const uint8_t storage = opcode.As<efi::IfrDateTime>().flags & efi::IfrDateTime::kStorageMask;
  return static_cast<DateTimeStorage>(storage >> efi::IfrDateTime::kStorageShift);
}

size_t GetQuestionWidth(IfrOpcode opcode) {
  switch (opcode.code()) {
    case IfrOp::OneOf:
    case IfrOp::Numeric:
      return NumberWidth(opcode);
    case IfrOp::Checkbox:
      return GetTypeWidth(efi::IfrType::Boolean);
    case IfrOp::Password:
    case IfrOp::String:
      return GetQuestionMaximum(opcode) * sizeof(char16_t);
    case IfrOp::Date:
      return GetTypeWidth(efi::IfrType::Date);
    case IfrOp::Time:
      return GetTypeWidth(efi::IfrType::Time);
    default:
      return 0;
  }
}

size_t GetOrderedListEntries(IfrOpcode opcode) {
  return opcode.Is(IfrOp::OrderedList) ? opcode.As<efi::IfrOrderedList>().maximum_entries : 0;
}

size_t GetOrderedListElementWidth(IfrOpcode opcode) {
  return OptionWidth(opcode.Find(IfrOp::OneOfOption));
}

uint64_t GetOptionValue(IfrOpcode option) {
  return option.ReadUnsigned(sizeof(efi::IfrOneOfOption), OptionWidth(option));
}

size_t GetTypeWidth(efi::IfrType type) {
  switch (type) {
    case efi::IfrType::Uint8:
    case efi::IfrType::Boolean:
      return sizeof(uint8_t);
    case efi::IfrType::Uint16:
    case efi::IfrType::String:
      return sizeof(uint16_t);
    case efi::IfrType::Uint32:
      return sizeof(uint32_t);
    case efi::IfrType::Uint64:
      return sizeof(uint64_t);
    case efi::IfrType::Time:
      return sizeof(efi::IfrTimeValue);
    case efi::IfrType::Date:
      return sizeof(efi::IfrDateValue);
    case efi::IfrType::Ref:
      return sizeof(efi::IfrRefValue);
    default:
      return 0;
  }
}

std::optional<Guid> GetRefreshGroup(IfrOpcode opcode) {
  const IfrOpcode refresh = opcode.Find(IfrOp::RefreshId);
  if (!refresh) return std::nullopt;
  return refresh.As<efi::IfrWithGuid>().guid;
}

IfrOpcode FindGuidOpcode(IfrOpcode opcode, const Guid& guid) {
  for (IfrOpcode inner : opcode.Descendants()) {
    if (inner.Is(IfrOp::Guid) && inner.As<efi::IfrWithGuid>().guid == guid) return inner;
  }
  return {};
}

std::vector<IfrOpcode> ListEnclosingConditions(IfrOpcode opcode) {
  std::vector<IfrOpcode> conditions;
  for (IfrOpcode scope = opcode.Parent(); scope; scope = scope.Parent()) {
    if (IsCondition(scope)) conditions.push_back(scope);
  }
  std::reverse(conditions.begin(), conditions.end());
  return conditions;
}

IfrOpcode FindOutermostCondition(IfrOpcode opcode) {
  const std::vector<IfrOpcode> conditions = ListEnclosingConditions(opcode);
  return conditions.empty() ? IfrOpcode() : conditions.front();
}

std::optional<uint16_t> FindConditionScope(IfrOpcode opcode) {
  if (!FindOutermostCondition(opcode).Is(IfrOp::SuppressIf)) return std::nullopt;
  IfrOpcode condition = opcode.Parent();
  while (!condition.Is(IfrOp::SuppressIf)) condition = condition.Parent();
  for (IfrOpcode term = condition.Next(); IsExpression(term); term = term.Next()) {
    if (term.Is(IfrOp::EqIdVal)) return uint16_t{term.As<efi::IfrQuestionTest>().operand};
  }
  return std::nullopt;
}

}  // namespace engine
