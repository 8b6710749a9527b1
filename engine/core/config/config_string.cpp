#include "engine/core/config/config_string.h"

#include <algorithm>
#include <optional>

#include "platform/byte_reader.h"
#include "platform/format.h"

namespace engine {
namespace {

constexpr TextView kLowerCaseDigits = u"0123456789abcdef";
constexpr TextView kUpperCaseDigits = u"0123456789ABCDEF";
constexpr unsigned kHexadecimal = 16;
constexpr size_t kDigitsPerCharacter = 4;
constexpr size_t kWidestNumber = sizeof(uint64_t);

void AppendByte(Text& out, uint8_t byte, TextView digits) {
  out += digits[byte / kHexadecimal];
  out += digits[byte % kHexadecimal];
}

void AppendInMemoryOrder(Text& out, Bytes bytes) {
  for (const uint8_t byte : bytes) AppendByte(out, byte, kLowerCaseDigits);
}

void AppendNumber(Text& out, Bytes little_endian, TextView digits) {
  for (size_t i = little_endian.size(); i-- > 0;) AppendByte(out, little_endian[i], digits);
}

void AppendCharacters(Text& out, TextView text, TextView digits) {
  for (const char16_t character : text) AppendNumber(out, AsBytes(character), digits);
}

// Digits beyond the room in `out` are the most significant ones, and are dropped.
bool ParseNumber(TextView digits, MutableBytes out) {
  for (size_t i = 0; i < digits.size(); ++i) {
    const auto digit = HexDigitValue(digits[digits.size() - 1 - i]);
    if (!digit) return false;
    if (i / 2 < out.size()) out[i / 2] |= i % 2 ? *digit * kHexadecimal : *digit;
  }
  return true;
}

bool ParseCharacters(TextView digits, MutableBytes out) {
  const size_t count = std::min(digits.size() / kDigitsPerCharacter, out.size() / sizeof(char16_t));
  for (size_t i = 0; i < count; ++i) {
    if (!ParseNumber(digits.substr(i * kDigitsPerCharacter, kDigitsPerCharacter),
                     out.subspan(i * sizeof(char16_t), sizeof(char16_t)))) {
      return false;
    }
  }
  return true;
}

// Walks the "key=value" elements between the '&'s of a string.
class Elements {
 public:
  explicit Elements(TextView text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  TextView rest() const { return rest_; }

  TextView Skip() {
    const TextView element = rest_.substr(0, rest_.find(u'&'));
    rest_.remove_prefix(std::min(element.size() + 1, rest_.size()));
    return element;
  }

  // The value of the next element, if that has this key.
  std::optional<TextView> Take(TextView key) {
    if (!rest_.starts_with(key) || !rest_.substr(key.size()).starts_with(u'=')) return std::nullopt;
    rest_.remove_prefix(key.size() + 1);
    return Skip();
  }

  // The value of the first element with this key.
  std::optional<TextView> Find(TextView key) {
    for (; !AtEnd(); Skip()) {
      if (const auto value = Take(key)) return value;
    }
    return std::nullopt;
  }

 private:
  TextView rest_;
};

}  // namespace

Text BuildConfigHeader(const Guid& guid, TextView name, Bytes device_path) {
  Text header = u"GUID=";
  AppendInMemoryOrder(header, AsBytes(guid));
  header += u"&NAME=";
  AppendCharacters(header, name, kLowerCaseDigits);
  header += u"&PATH=";
  AppendInMemoryOrder(header, device_path);
  return header;
}

Text FormatBlockRequest(size_t offset, size_t width) {
  return FormatWideString(u"OFFSET=%x&WIDTH=%x", offset, width);
}

Text FormatBlock(size_t offset, Bytes value) {
  Text block = FormatBlockRequest(offset, value.size()) + u"&VALUE=";
  AppendNumber(block, value, kUpperCaseDigits);
  return block;
}

Text FormatNameValue(TextView name, Bytes value) {
  Text element = Text(name) + u'=';
  if (value.size() <= kWidestNumber) {
    AppendNumber(element, value, kUpperCaseDigits);
  } else {
    AppendCharacters(element, TextFromField(value), kUpperCaseDigits);
  }
  return element;
}

Result<TextView> GetConfigBody(TextView answer) {
  Elements elements(answer);
  if (!elements.Take(u"GUID") || !elements.Find(u"NAME") || !elements.Find(u"PATH")) {
    return Status::NotFound;
  }
  // A store's defaults follow its values, each set under a header of its own.
  return elements.rest().substr(0, elements.rest().find(u"&GUID="));
}

Result<std::vector<ConfigBlock>> ParseBlocks(TextView body, size_t store_size) {
  std::vector<ConfigBlock> blocks;
  Elements elements(body);
  while (const auto offset_digits = elements.Find(u"OFFSET")) {
    const auto offset = ParseUnsigned(*offset_digits, kHexadecimal);
    const auto width = ParseUnsigned(elements.Take(u"WIDTH").value_or(u""), kHexadecimal);
    const auto digits = elements.Take(u"VALUE");
    if (!offset || !width || !digits || !FitsWithin(*offset, *width, store_size)) {
      return Status::InvalidParameter;
    }
    blocks.push_back({*offset, ByteVector(*width)});
    if (!ParseNumber(*digits, blocks.back().value)) return Status::InvalidParameter;
  }
  if (blocks.empty()) return Status::NotFound;
  return blocks;
}

Result<ByteVector> ParseNameValue(TextView body, TextView name, size_t width) {
  const auto digits = Elements(body).Find(name);
  if (!digits) return Status::NotFound;
  ByteVector value(width);
  const auto parse = width <= kWidestNumber ? ParseNumber : ParseCharacters;
  if (!parse(*digits, value)) return Status::InvalidParameter;
  return value;
}

}  // namespace engine
