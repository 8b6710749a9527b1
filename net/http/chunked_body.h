#pragma once

#include "platform/bytes.h"
#include "platform/result.h"

namespace net {

// Takes a chunked body apart as it arrives, in pieces cut anywhere: sizes in hexadecimal, each
// chunk's data, and after the last chunk, of size 0, a trailer of fields that is skipped.
class ChunkedBody {
 public:
  // Chunk extensions and trailer fields are passed over, none being understood, but only as far as
  // these lengths: framing that no server has reason to send would only cost time.
  static constexpr size_t kLongestSizeLine = 256;  // The size, its extensions and the line end.
  static constexpr size_t kLongestTrailer = 1024;  // From the last chunk's line end.

  // Moves the chunks' data in `received` to its front and returns how many bytes that is.
  // kHttpBadChunk for anything that the framing does not allow, and for a size line or trailer
  // longer than the lengths above. What follows the trailer is not looked at.
  Result<size_t> Decode(MutableBytes received);

  // Once the trailer's blank line has come.
  bool complete() const { return state_ == State::Complete; }

 private:
  enum class State {
    Size,
    Extension,
    SizeLineEnd,
    Data,
    DataEnd,
    DataLineEnd,
    TrailerLine,
    TrailerText,
    TrailerLineEnd,
    LastLineEnd,
    Complete
  };

  // False when the byte is not allowed where it comes.
  bool Take(uint8_t byte);
  bool StartSizeLine();
  size_t LongestFraming() const;

  State state_ = State::Size;
  uint64_t size_ = 0;
  size_t digits_ = 0;
  size_t framing_bytes_ = 0;  // Of the current size line, or of the whole trailer.
};

}  // namespace net
