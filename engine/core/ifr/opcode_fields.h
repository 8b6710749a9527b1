#pragma once

// The fields of statements and questions. Each accessor gives zero for an opcode without the field.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ifr/ifr_opcode.h"
#include "engine/core/values/number.h"
#include "platform/string_id.h"

namespace engine {

enum class DateTimeStorage : uint8_t { Variable, Clock, WakeUpTimer, Invalid };

bool IsQuestion(IfrOpcode opcode);
bool IsForm(IfrOpcode opcode);
// SUPPRESS_IF, GRAY_OUT_IF or DISABLE_IF.
bool IsCondition(IfrOpcode opcode);
// INCONSISTENT_IF or NO_SUBMIT_IF.
bool IsCheck(IfrOpcode opcode);
// An operand or operator of a condition's expression.
bool IsExpression(IfrOpcode opcode);

// Of questions and reset buttons. Control::prompt serves every kind of control.
StringId GetOpcodePrompt(IfrOpcode opcode);
StringId GetOpcodeHelp(IfrOpcode opcode);
// Of a form, a subtitle or a formset.
StringId GetOpcodeTitle(IfrOpcode opcode);
// The value column of a text statement.
StringId GetTextValue(IfrOpcode opcode);
// The configuration string of an action.
StringId GetActionConfiguration(IfrOpcode opcode);
// The default store that a reset button loads.
uint16_t GetResetDefaultId(IfrOpcode opcode);

// The range of a numeric, or the length in characters of a string or password.
uint64_t GetQuestionMinimum(IfrOpcode opcode);
uint64_t GetQuestionMaximum(IfrOpcode opcode);
uint64_t GetQuestionStep(IfrOpcode opcode);
// Hexadecimal for an opcode that is not a numeric.
NumberDisplay NumberDisplayOf(IfrOpcode opcode);
// Clock for a null opcode.
DateTimeStorage GetDateTimeStorage(IfrOpcode opcode);

// Bytes of storage; 0 for an ordered list, whose storage is entries x element width.
size_t GetQuestionWidth(IfrOpcode opcode);
size_t GetOrderedListEntries(IfrOpcode opcode);
size_t GetOrderedListElementWidth(IfrOpcode opcode);

uint64_t GetOptionValue(IfrOpcode option);
// Bytes that a value of this type takes; 0 when the type does not say.
size_t GetTypeWidth(efi::IfrType type);

// The group that a question's REFRESH_ID names.
std::optional<Guid> GetRefreshGroup(IfrOpcode opcode);
// The GUID opcode with this GUID in the opcode's scope.
IfrOpcode FindGuidOpcode(IfrOpcode opcode, const Guid& guid);

// The conditions whose scopes hold the opcode, from the outermost in.
std::vector<IfrOpcode> ListEnclosingConditions(IfrOpcode opcode);
// The outermost condition whose scope holds the opcode.
IfrOpcode FindOutermostCondition(IfrOpcode opcode);

// The value that the suppress-if around the opcode compares a question with first. Empty unless
// the outermost condition is a suppress-if too.
std::optional<uint16_t> FindConditionScope(IfrOpcode opcode);

// An action whose suppress-if compares with this value is called back periodically.
inline constexpr uint16_t kPeriodicActionMarker = 11;

}  // namespace engine
