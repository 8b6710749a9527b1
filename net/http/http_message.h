#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace net {

// What every failed request or response reports.
inline constexpr Status kHttpFailure{UINT64_MAX};

// Fails for a path of more than 127 characters, and for control characters in either text.
Result<std::string> BuildGetRequest(std::string_view host, std::string_view path);

// The header of a response that delivers what was asked for.
struct HttpResponseHeader {
  static constexpr size_t kLargest = 4096;

  // From the bytes received so far. NotReady while the header's end may yet come; kHttpFailure
  // unless it is well-formed, has status 200 and states the body's length.
  static Result<HttpResponseHeader> Parse(std::string_view received);

  size_t size;  // With the blank line.
  uint64_t content_length;
};

}  // namespace net
