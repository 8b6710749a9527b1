#include "net/http/http_message.h"

#include <algorithm>

#include "net/ascii.h"
#include "net/debug_print.h"
#include "platform/text.h"

namespace net {
namespace {

constexpr size_t kLongestPath = 127;
constexpr size_t kLongestRequest = 1023;
constexpr uint64_t kStatusOk = 200;
constexpr uint64_t kFirstInterimStatus = 100;
constexpr uint64_t kLastInterimStatus = 199;
constexpr size_t kStatusDigits = 3;
constexpr size_t kLogRuleLength = 55;

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](uint8_t c) { return c < ' ' || c == '\x7F'; });
}

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kBlanks = " \t";

std::string_view TrimBlanks(std::string_view text) {
  SkipAny(text, kBlanks);
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  return EqualsIgnoringCase(Widen(a), Widen(b));
}

// "HTTP/1.1 200 OK": the version, a blank and three digits, then a blank or the line's end.
Result<uint64_t> GetResponseCode(std::string_view status_line) {
  if (!TakeUntil(status_line, ' ').starts_with("HTTP/")) return kHttpBadStatusLine;
  for (size_t place = 0; place < std::min(status_line.size(), kStatusDigits); ++place) {
    NetDebugPrint("code[%d] = %c\n", place, status_line[place]);
  }
  std::string_view digits = status_line.substr(0, kStatusDigits);
  const std::optional<uint64_t> code = TakeDecimal(digits);
  const std::string_view after = status_line.substr(std::min(status_line.size(), kStatusDigits));
  if (!code || !digits.empty() || status_line.size() < kStatusDigits ||
      !(after.empty() || after.starts_with(' '))) {
    return kHttpBadStatusLine;
  }
  NetDebugPrint("HTTP response code = %d\n", *code);
  return *code;
}

// What the fields say of the body's end.
struct BodyEnd {
  std::optional<uint64_t> length;
  Status length_status = Status::Success;
  bool chunked = false;
  Status coding_status = Status::Success;

  void AddLength(std::string_view value) {
    const std::optional<uint64_t> number = ParseUnsigned(Widen(value));
    if (!number) {
      length_status = kHttpBadLength;
    } else if (length && *length != *number) {
      length_status = kHttpConflictingLengths;
    }
    if (number && !length) length = number;
  }

  // Chunked is the only coding that is understood, and it may be applied once.
  void AddCodings(std::string_view value) {
    while (!value.empty()) {
      const std::string_view coding = TrimBlanks(TakeUntil(value, ','));
      if (SameName(coding, "chunked") && !chunked) {
        chunked = true;
      } else {
        coding_status = kHttpUnknownCoding;
      }
    }
    if (!chunked) coding_status = kHttpUnknownCoding;
  }
};

// The lines between the status line and the blank one, each "name: value".
Result<BodyEnd> ReadBodyEnd(std::string_view fields) {
  BodyEnd framing;
  while (!fields.empty()) {
    std::string_view line = fields.substr(0, fields.find(kLineEnd));
    fields.remove_prefix(std::min(fields.size(), line.size() + kLineEnd.size()));
    const size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    // A line without a name, or one that continues the line before it, is not allowed.
    if (colon == line.npos || name.empty() || name.find_first_of(kBlanks) != name.npos) {
      return kHttpBadField;
    }
    const std::string_view value = TrimBlanks(line.substr(colon + 1));
    if (SameName(name, "Content-Length")) framing.AddLength(value);
    if (SameName(name, "Transfer-Encoding")) framing.AddCodings(value);
  }
  return framing;
}

bool IsInterim(uint64_t code) { return code >= kFirstInterimStatus && code <= kLastInterimStatus; }

// One answer's header, as far as the blank line: the status line and the fields after it.
struct AnswerHeader {
  size_t size;
  std::string_view status_line;
  std::string_view fields;  // Each with its line end.
};

// From the bytes of one answer onwards; `before` came ahead of them.
Result<AnswerHeader> FindAnswerHeader(std::string_view received, size_t before) {
  constexpr std::string_view kEnd = "\r\n\r\n";
  const size_t room = HttpResponseHeader::kLargest - before;
  const size_t end = received.substr(0, room).find(kEnd);
  if (end == received.npos) return received.size() < room ? Status::NotReady : kHttpHeaderTooLong;
  const std::string_view header = received.substr(0, end + kEnd.size());

  const std::string rule(kLogRuleLength, '~');
  NetDebugPrint("%a\n%a%a\n", rule, PrintableLines(header), rule);
  std::string_view fields = header.substr(0, end + kLineEnd.size());
  const std::string_view status_line = fields.substr(0, fields.find(kLineEnd));
  fields.remove_prefix(status_line.size() + kLineEnd.size());
  return AnswerHeader{header.size(), status_line, fields};
}

Result<HttpResponseHeader> ReadFinalHeader(std::string_view fields, size_t size) {
  using Framing = HttpResponseHeader::Framing;
  ASSIGN_OR_RETURN(const BodyEnd framing, ReadBodyEnd(fields));
  if (framing.chunked || IsError(framing.coding_status)) {
    RETURN_IF_ERROR(framing.coding_status);
    NetDebugPrint("HTTP body is chunked\n");
    return HttpResponseHeader{size, Framing::Chunked, 0};
  }
  RETURN_IF_ERROR(framing.length_status);
  if (!framing.length) return kHttpNoLength;
  NetDebugPrint("HTTP content length = %d\n", *framing.length);
  return HttpResponseHeader{size, Framing::Length, *framing.length};
}

}  // namespace

Result<std::string> BuildGetRequest(std::string_view host, std::string_view path) {
  if (path.size() > kLongestPath || HasControlCharacter(path) || HasControlCharacter(host)) {
    return kHttpFailure;
  }
  std::string request =
      Narrow(FormatWideString(u"GET %a HTTP/1.1\r\n"
                              u"Accept: */*\r\n"
                              u"Accept-Encoding: gzip, deflate\r\n"
                              u"Host: %a\r\n"
                              u"Connection: Keep-Alive\r\n"
                              u"\r\n",
                              path, host));
  if (request.size() > kLongestRequest) return kHttpFailure;
  return request;
}

Result<HttpResponseHeader> HttpResponseHeader::Parse(std::string_view received) {
  size_t start = 0;
  for (size_t interim_answers = 0;; ++interim_answers) {
    ASSIGN_OR_RETURN(const AnswerHeader answer, FindAnswerHeader(received.substr(start), start));
    ASSIGN_OR_RETURN(const uint64_t code, GetResponseCode(answer.status_line));
    start += answer.size;
    if (!IsInterim(code)) {
      if (code != kStatusOk) return kHttpFailure;
      return ReadFinalHeader(answer.fields, start);
    }
    // A server may send them before the real answer, which must follow; they say nothing of it.
    NetDebugPrint("HTTP interim answer %d passed over\n", code);
    if (interim_answers == kMostInterimAnswers) return kHttpTooManyInterimAnswers;
  }
}

}  // namespace net
