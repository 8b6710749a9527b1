#include "ui/widgets/item_value.h"

#include "platform/bytes.h"
#include "platform/format.h"

namespace ui {
namespace {

std::optional<Text> TimeToText(const efi::Time& time, ValueType type) {
  switch (type) {
    case ValueType::Date:
      return FormatWideString(u"%02d/%02d/%04d", time.Month, time.Day, time.Year);
    case ValueType::Time:
      return FormatWideString(u"%02d:%02d:%02d", time.Hour, time.Minute, time.Second);
    case ValueType::ShortTime:
      return FormatWideString(u"%02d:%02d", time.Hour, time.Minute);
    default:
      return std::nullopt;
  }
}

std::optional<Text> ValueToNumberText(uint64_t number, ValueType type,
                                      engine::NumberDisplay display) {
  if (type == ValueType::Flag) return number != 0 ? u"1" : u"0";
  const std::optional<engine::NumberType> number_type = NumberTypeOf(type);
  if (!number_type) return std::nullopt;
  return engine::FormatNumber(number, *number_type, display);
}

bool ShowsText(ValueType type) {
  return type == ValueType::Text || type == ValueType::OptionIndex || type == ValueType::Password ||
         type == ValueType::PlainText;
}

template <typename T>
constexpr engine::NumberType kNumberType{sizeof(T), std::is_signed_v<T>};

}  // namespace

std::optional<engine::NumberType> NumberTypeOf(ValueType type) {
  switch (type) {
    case ValueType::U8:
      return kNumberType<uint8_t>;
    case ValueType::U16:
      return kNumberType<uint16_t>;
    case ValueType::U32:
      return kNumberType<uint32_t>;
    case ValueType::U64:
      return kNumberType<uint64_t>;
    case ValueType::I8:
      return kNumberType<int8_t>;
    case ValueType::I16:
      return kNumberType<int16_t>;
    case ValueType::I32:
      return kNumberType<int32_t>;
    case ValueType::I64:
      return kNumberType<int64_t>;
    default:
      return std::nullopt;
  }
}

std::optional<uint64_t> ItemValue::AsNumber() const {
  const uint64_t* number = std::get_if<uint64_t>(&value_);
  if (!number) return std::nullopt;
  return *number;
}

std::span<const uint16_t> ItemValue::AsOrder() const {
  const auto* order = std::get_if<std::vector<uint16_t>>(&value_);
  if (!order) return {};
  return *order;
}

void ItemValue::Wipe() {
  if (Text* text = std::get_if<Text>(&value_)) {
    WipeBytes(MutableBytesAt(text->data(), text->size() * sizeof(char16_t)));
  }
  value_ = std::monostate{};
}

std::optional<Text> ValueToText(const ItemValue& value, ValueType type,
                                engine::NumberDisplay display) {
  if (const std::optional<uint64_t> number = value.AsNumber()) {
    return ValueToNumberText(*number, type, display);
  }
  if (const efi::Time* time = value.AsTime()) return TimeToText(*time, type);
  if (const Text* text = value.AsText(); text && ShowsText(type)) return *text;
  return std::nullopt;
}

std::optional<uint64_t> TextToValue(TextView text, ValueType type, engine::NumberDisplay display) {
  const std::optional<engine::NumberType> number_type = NumberTypeOf(type);
  if (!number_type) return std::nullopt;
  return engine::ParseNumber(text, *number_type, display);
}

}  // namespace ui
