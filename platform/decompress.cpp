#include "platform/decompress.h"

#define ZLIB_CONST
#include <lzma.h>
#include <zlib.h>

#include <algorithm>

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

}  // namespace

Status InflateRaw(Bytes compressed, MutableBytes output) {
  z_stream stream{};
  if (const LibraryCall guard; inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
    return Status::OutOfResources;
  }
  const ScopeGuard release([&] {
    const LibraryCall guard;
    inflateEnd(&stream);
  });
  return Drain(stream, compressed, output, Z_OK, Z_STREAM_END,
               [&] { return inflate(&stream, Z_NO_FLUSH); });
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
