#include "platform/format.h"

#include <algorithm>

namespace {

using Number = FormatArgument::Number;

constexpr TextView kLowerDigits = u"0123456789abcdef";
constexpr TextView kUpperDigits = u"0123456789ABCDEF";
constexpr TextView kConversions = u"sSacduxXpgr";
constexpr size_t kMaxWidth = 256;

struct Directive {
  bool zero_padded = false;
  bool left_aligned = false;
  size_t width = 0;
  char16_t conversion = 0;
};

Text Digits(uint64_t value, unsigned base, TextView digits) {
  Text text;
  do {
    text.insert(text.begin(), digits[value % base]);
    value /= base;
  } while (value != 0);
  return text;
}

Text GuidText(const Guid& guid) {
  Text text(Guid::kTextLength, u'-');
  for (size_t i = 0; i < guid.bytes.size(); ++i) {
    text[Guid::kTextPositions[i]] = kLowerDigits[guid.bytes[i] / 16];
    text[Guid::kTextPositions[i] + 1] = kLowerDigits[guid.bytes[i] % 16];
  }
  return text;
}

Text NumberText(const Number& number, char16_t conversion) {
  switch (conversion) {
    case u'c':
      return Text(1, static_cast<char16_t>(number.bits));
    case u'x':
      return Digits(number.bits, 16, kLowerDigits);
    case u'X':
    case u'p':
      return Digits(number.bits, 16, kUpperDigits);
    case u'r': {
      const std::string_view name = StatusName(static_cast<Status>(number.bits));
      return name.empty() ? FormatWideString(u"Status Code(%X)", number.bits) : Widen(name);
    }
    default:
      return (number.negative ? u"-" : u"") + Digits(number.magnitude, 10, kLowerDigits);
  }
}

Text ArgumentText(const FormatArgument& argument, char16_t conversion) {
  if (const auto* text = std::get_if<TextView>(&argument.value)) return Text(*text);
  if (const auto* ascii = std::get_if<std::string_view>(&argument.value)) return Widen(*ascii);
  if (const auto* guid = std::get_if<Guid>(&argument.value)) return GuidText(*guid);
  return NumberText(*std::get_if<Number>(&argument.value), conversion);
}

Text Padded(Text text, const Directive& directive) {
  const size_t width = std::min(directive.width, kMaxWidth);
  if (text.size() >= width) return text;
  const size_t missing = width - text.size();
  if (directive.left_aligned) return text.append(missing, u' ');
  if (directive.zero_padded) return text.insert(text.starts_with(u'-') ? 1 : 0, missing, u'0');
  return text.insert(0, missing, u' ');
}

class Formatter {
 public:
  Formatter(TextView format, std::span<const FormatArgument> arguments)
      : rest_(format), arguments_(arguments) {}

  Text Run() {
    Text text;
    while (!rest_.empty()) text += rest_.front() == u'%' ? ExpandDirective() : Text(1, Next());
    return text;
  }

 private:
  Text ExpandDirective() {
    const TextView start = rest_;
    const Directive directive = ReadDirective();
    if (directive.conversion == u'%') return u"%";
    if (kConversions.find(directive.conversion) == TextView::npos) {
      return Text(start.substr(0, start.size() - rest_.size()));
    }
    const FormatArgument* argument = NextArgument();
    return argument ? Padded(ArgumentText(*argument, directive.conversion), directive) : Text();
  }

  Directive ReadDirective() {
    Directive directive;
    Next();
    directive.left_aligned = Accept(u'-');
    directive.zero_padded = Accept(u'0');
    if (Accept(u'*')) {
      const FormatArgument* argument = NextArgument();
      const Number* width = argument ? std::get_if<Number>(&argument->value) : nullptr;
      directive.width = width ? width->magnitude : 0;
    }
    while (!rest_.empty() && IsDigit(rest_.front())) {
      directive.width = directive.width * 10 + (Next() - u'0');
    }
    while (Accept(u'l')) continue;
    if (!rest_.empty()) directive.conversion = Next();
    return directive;
  }

  char16_t Next() {
    const char16_t character = rest_.front();
    rest_.remove_prefix(1);
    return character;
  }

  bool Accept(char16_t character) { return rest_.starts_with(character) && Next(); }

  const FormatArgument* NextArgument() {
    return used_ < arguments_.size() ? &arguments_[used_++] : nullptr;
  }

  TextView rest_;
  std::span<const FormatArgument> arguments_;
  size_t used_ = 0;
};

}  // namespace

Text FormatArguments(TextView format, std::span<const FormatArgument> arguments) {
  return Formatter(format, arguments).Run();
}
