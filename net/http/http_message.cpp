#include "net/http/http_message.h"

#include <algorithm>

#include "net/ascii.h"
#include "net/debug_print.h"

namespace net {
namespace {

constexpr size_t kLongestPath = 127;
constexpr size_t kLongestRequest = 1023;
constexpr uint64_t kStatusOk = 200;
constexpr size_t kStatusDigits = 3;
constexpr size_t kLogRuleLength = 55;

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](uint8_t c) { return c < ' ' || c == '\x7F'; });
}

// "HTTP/1.1 200 OK"
std::optional<uint64_t> GetResponseCode(std::string_view header) {
  if (!TakeUntil(header, ' ').starts_with("HTTP/")) return std::nullopt;
  for (size_t place = 0; place < std::min(header.size(), kStatusDigits); ++place) {
    NetDebugPrint("code[%d] = %c\n", place, header[place]);
  }
  const std::optional<uint64_t> code = TakeDecimal(header);
  NetDebugPrint("Response code = %d\n", code.value_or(0));
  return code;
}

std::optional<uint64_t> GetContentLength(std::string_view header) {
  constexpr std::string_view kField = "\r\nContent-Length:";
  constexpr std::string_view kBlanks = " \t";
  const size_t start = header.find(kField);
  if (start == header.npos) return std::nullopt;
  header.remove_prefix(start + kField.size());
  SkipAny(header, kBlanks);
  const std::optional<uint64_t> length = TakeDecimal(header);
  SkipAny(header, kBlanks);
  return header.starts_with('\r') ? length : std::nullopt;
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
  constexpr std::string_view kEnd = "\r\n\r\n";
  const size_t end = received.substr(0, kLargest).find(kEnd);
  if (end == received.npos) return received.size() < kLargest ? Status::NotReady : kHttpFailure;
  const std::string_view header = received.substr(0, end + kEnd.size());

  const std::string rule(kLogRuleLength, '~');
  NetDebugPrint("%a\n%a\n%a\n", rule, header, rule);
  if (GetResponseCode(header) != kStatusOk) return kHttpFailure;
  const std::optional<uint64_t> length = GetContentLength(header);
  if (!length) return kHttpFailure;
  NetDebugPrint("Content length = %d\n", *length);
  return HttpResponseHeader{header.size(), *length};
}

}  // namespace net
