#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace net {

// What a request that could not be sent, or a response whose status is not 200, reports.
inline constexpr Status kHttpFailure{UINT64_MAX};

// Each way in which a response cannot be read has a status of its own, so that the reason is seen.
inline constexpr uint64_t kHttpRefusals = kStatusErrorBit | uint64_t{1} << 62 | 0x48'5400;
inline constexpr Status kHttpHeaderTooLong{kHttpRefusals | 1};
inline constexpr Status kHttpBadStatusLine{kHttpRefusals | 2};
inline constexpr Status kHttpBadField{kHttpRefusals | 3};
inline constexpr Status kHttpNoLength{kHttpRefusals | 4};
inline constexpr Status kHttpBadLength{kHttpRefusals | 5};
inline constexpr Status kHttpConflictingLengths{kHttpRefusals | 6};
inline constexpr Status kHttpUnknownCoding{kHttpRefusals | 7};
inline constexpr Status kHttpBadChunk{kHttpRefusals | 8};
// A body, declared or sent, that is longer than the caller can use. Readable, but of no use.
inline constexpr Status kHttpBodyTooLarge{kHttpRefusals | 9};
inline constexpr Status kHttpTooManyInterimAnswers{kHttpRefusals | 10};

// True for the refusals above but kHttpBodyTooLarge: the server's answer could not be read.
constexpr bool IsUnreadableAnswer(Status status) {
  const auto value = static_cast<uint64_t>(status);
  return value > kHttpRefusals && value <= static_cast<uint64_t>(kHttpTooManyInterimAnswers) &&
         status != kHttpBodyTooLarge;
}

// Fails for a path of more than 127 characters, and for control characters in either text.
Result<std::string> BuildGetRequest(std::string_view host, std::string_view path);

// The header of a response that delivers what was asked for.
struct HttpResponseHeader {
  // Together with the interim answers ahead of it.
  static constexpr size_t kLargest = 4096;
  // Interim answers (1xx) are passed over, as many as a server has reason to send and a few more.
  static constexpr size_t kMostInterimAnswers = 8;

  // How the body's end is found.
  enum class Framing { Length, Chunked };

  // From the bytes received so far. NotReady while the header's end may yet come; kHttpFailure for
  // a final status other than 200, and one of the refusals above unless the header is well-formed
  // and says where its body ends. Field names are matched in any case. A chunked body may also
  // state a length, which it overrides; lengths that differ are refused.
  static Result<HttpResponseHeader> Parse(std::string_view received);

  size_t size;  // With the interim answers before it and its own blank line.
  Framing framing;
  uint64_t content_length;  // Of a Framing::Length body.
};

}  // namespace net
