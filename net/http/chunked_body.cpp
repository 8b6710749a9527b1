#include "net/http/chunked_body.h"

#include <algorithm>
#include <cstring>

#include "net/http/http_message.h"
#include "platform/text.h"

namespace net {
namespace {

constexpr unsigned kHexBits = 4;

}  // namespace

Result<size_t> ChunkedBody::Decode(MutableBytes received) {
  size_t kept = 0;
  for (size_t read = 0; read < received.size() && !complete();) {
    if (state_ == State::Data) {
      const size_t count = std::min<uint64_t>(size_, received.size() - read);
      std::memmove(received.data() + kept, received.data() + read, count);
      kept += count;
      read += count;
      size_ -= count;
      if (size_ == 0) state_ = State::DataEnd;
      continue;
    }
    if (++framing_bytes_ > LongestFraming() || !Take(received[read++])) return kHttpBadChunk;
  }
  return kept;
}

bool ChunkedBody::Take(uint8_t byte) {
  switch (state_) {
    case State::Size:
      if (const std::optional<uint8_t> digit = HexDigitValue(byte)) {
        if (size_ >> (64 - kHexBits)) return false;
        size_ = size_ << kHexBits | *digit;
        ++digits_;
        return true;
      }
      if (digits_ == 0) return false;
      // Extensions may follow the size, after blanks or at once; none is understood.
      state_ = byte == '\r' ? State::SizeLineEnd : State::Extension;
      return byte == '\r' || byte == ';' || byte == ' ' || byte == '\t';
    case State::Extension:
      if (byte == '\r') state_ = State::SizeLineEnd;
      return byte != '\n';
    case State::SizeLineEnd:
      if (byte != '\n') return false;
      framing_bytes_ = 0;
      state_ = size_ == 0 ? State::TrailerLine : State::Data;
      return true;
    case State::DataEnd:
      state_ = State::DataLineEnd;
      return byte == '\r';
    case State::DataLineEnd:
      return byte == '\n' && StartSizeLine();
    case State::TrailerLine:
      state_ = byte == '\r' ? State::LastLineEnd : State::TrailerText;
      return byte != '\n';
    case State::TrailerText:
      if (byte == '\r') state_ = State::TrailerLineEnd;
      return byte != '\n';
    case State::TrailerLineEnd:
      state_ = State::TrailerLine;
      return byte == '\n';
    case State::LastLineEnd:
      state_ = State::Complete;
      return byte == '\n';
    case State::Data:
    case State::Complete:
      break;
  }
  return false;
}

size_t ChunkedBody::LongestFraming() const {
  switch (state_) {
    case State::TrailerLine:
    case State::TrailerText:
    case State::TrailerLineEnd:
    case State::LastLineEnd:
      return kLongestTrailer;
    default:
      return kLongestSizeLine;
  }
}

bool ChunkedBody::StartSizeLine() {
  state_ = State::Size;
  size_ = 0;
  digits_ = 0;
  framing_bytes_ = 0;
  return true;
}

}  // namespace net
