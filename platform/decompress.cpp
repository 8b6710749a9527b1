#include "platform/decompress.h"

#define ZLIB_CONST
#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <optional>

#include "platform/byte_reader.h"
#include "platform/library_call.h"
#include "platform/scope_guard.h"

namespace {

// How much is decoded with interrupts masked.
constexpr size_t kChunkSize = 16 * 1024;

constexpr size_t kLzmaSizeOffset = 5;
constexpr uint64_t kLzmaMemoryLimit = 128 * 1024 * 1024;

// Runs a zlib-style stream chunk by chunk. `step` decodes once and returns the library's code.
template <typename Stream, typename Step>
Status Drain(Stream& stream, Bytes input, MutableBytes output, int more, int end, Step step) {
  uint8_t nowhere = 0;
  stream.next_in = input.data();
  stream.avail_in = input.size();
  stream.next_out = output.empty() ? &nowhere : output.data();
  int code = more;
  while (code == more) {
    stream.avail_out = std::min<size_t>(output.size() - stream.total_out, kChunkSize);
    const LibraryCall guard;
    code = step();
  }
  return code == end && stream.total_out == output.size() ? Status::Success
                                                          : Status::CompromisedData;
}

// With `longest`, a stream that goes on past `output` is followed as far as that.
Status Inflate(Bytes compressed, MutableBytes output, std::optional<uint64_t> longest) {
  z_stream stream{};
  if (const LibraryCall guard; inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
    return Status::OutOfResources;
  }
  const ScopeGuard release([&] {
    const LibraryCall guard;
    inflateEnd(&stream);
  });
  const Status filled = Drain(stream, compressed, output, Z_OK, Z_STREAM_END,
                              [&] { return inflate(&stream, Z_NO_FLUSH); });
  if (IsOk(filled) || stream.total_out < output.size() || !longest || *longest < output.size()) {
    return filled;
  }

  // The output is full and the stream has not ended: it is followed on, into a scratch chunk that
  // is written over and over, only to learn whether it makes more than `longest`.
  ByteVector scratch(kChunkSize);
  int code = Z_OK;
  while (code == Z_OK && stream.total_out <= *longest) {
    stream.next_out = scratch.data();
    stream.avail_out = std::min<uint64_t>(*longest + 1 - stream.total_out, scratch.size());
    const LibraryCall guard;
    code = inflate(&stream, Z_NO_FLUSH);
  }
  return stream.total_out > *longest ? Status::BufferTooSmall : Status::CompromisedData;
}

}  // namespace

Status InflateRaw(Bytes compressed, MutableBytes output) {
  return Inflate(compressed, output, std::nullopt);
}

Status InflateRaw(Bytes compressed, MutableBytes output, uint64_t longest) {
  return Inflate(compressed, output, longest);
}

Status DecodeLzma(Bytes compressed, MutableBytes output) {
  lzma_stream stream{};
  if (const LibraryCall guard; lzma_alone_decoder(&stream, kLzmaMemoryLimit) != LZMA_OK) {
    return Status::OutOfResources;
  }
  const ScopeGuard release([&] {
    const LibraryCall guard;
    lzma_end(&stream);
  });
  return Drain(stream, compressed, output, LZMA_OK, LZMA_STREAM_END,
               [&] { return lzma_code(&stream, LZMA_RUN); });
}

Result<uint64_t> LzmaDecodedSize(Bytes compressed) {
  const std::optional<uint64_t> size = ReadAt<uint64_t>(compressed, kLzmaSizeOffset);
  if (!size) return Status::CompromisedData;
  return *size;
}
