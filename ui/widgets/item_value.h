// What an item shows (its value) and what it may become (its format).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/values/number.h"
#include "platform/efi/types.h"
#include "platform/text.h"

namespace ui {

// How an item reads its value.
enum class ValueType {
  None = 0,
  U8 = 101,
  U16,
  U32,
  U64,
  Text,
  OptionIndex,  // A number: the place of the choice in the OptionList.
  Flag,
  Date,
  Time,
  I8,
  I16,
  I32,
  I64,
  Password,
  PlainText,  // Shown like Text, never edited.
  ShortTime,  // Hours and minutes.
};

// The integer type of U8 to U64 and I8 to I64; nothing for the others.
std::optional<engine::NumberType> NumberTypeOf(ValueType type);

// Nothing, a number (also a flag or an index), a text, a date and time, or a list of ids in order.
class ItemValue {
 public:
  ItemValue() = default;
  ItemValue(Text text) : value_(std::move(text)) {}
  ItemValue(const char16_t* text) : value_(Text(text)) {}
  ItemValue(const efi::Time& time) : value_(time) {}
  ItemValue(std::vector<uint16_t> order) : value_(std::move(order)) {}
  template <typename T>
  requires std::is_integral_v<T> ItemValue(T number) : value_(static_cast<uint64_t>(number)) {}

  bool operator==(const ItemValue&) const = default;
  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }

  // Each gives nothing when the value is of another kind.
  std::optional<uint64_t> AsNumber() const;
  const Text* AsText() const { return std::get_if<Text>(&value_); }
  const efi::Time* AsTime() const { return std::get_if<efi::Time>(&value_); }
  std::span<const uint16_t> AsOrder() const;

  // Overwrites a text before dropping it; for values that held a password.
  void Wipe();

 private:
  std::variant<std::monostate, uint64_t, Text, efi::Time, std::vector<uint16_t>> value_;
};

// The text that shows `value`; nothing when it is empty or does not suit `type`. Dates are month
// first.
std::optional<Text> ValueToText(
    const ItemValue& value, ValueType type,
    engine::NumberDisplay display = engine::NumberDisplay::SignedDecimal);

// The number that `text` gives for a numeric `type`; nothing for another type, or for a text that
// is no number of that type.
std::optional<uint64_t> TextToValue(TextView text, ValueType type, engine::NumberDisplay display);

// The format of a text or password, in characters.
struct TextLimits {
  bool operator==(const TextLimits&) const = default;

  size_t minimum = 0;
  size_t maximum = 0;
};

// The format of a number.
struct NumberFormat {
  bool operator==(const NumberFormat&) const = default;

  engine::NumberRange range;
  engine::NumberDisplay display = engine::NumberDisplay::SignedDecimal;
  // Set when Enter takes more than '+' and '-' step through: the owner then brings a typed value
  // into the range itself.
  std::optional<engine::NumberRange> typed_range = std::nullopt;

  const engine::NumberRange& TypedRange() const { return typed_range ? *typed_range : range; }
};

// The format of a list box or drop-down. See option_text.h for what an entry may hold.
struct OptionList {
  bool operator==(const OptionList&) const = default;

  std::vector<Text> entries;
  // What a drop-down shows in place of the chosen entry.
  std::optional<Text> value_text = std::nullopt;
};

using ItemFormat = std::variant<std::monostate, TextLimits, NumberFormat, OptionList>;

}  // namespace ui
