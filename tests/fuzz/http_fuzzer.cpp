/*
 * Parses the input as a response header and, if that announces a chunked body, decodes the bytes
 * behind it. One decoder lives through all the pieces, so a chunk may be split anywhere between
 * them.
 */
#include <cstdlib>

#include "net/ascii.h"
#include "net/http/chunked_body.h"
#include "net/http/http_message.h"
#include "tests/fuzz/network_fuzzing.h"

// The header, then a chunked body in pieces whose size the first byte after the header chooses.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProvideNetworkLog();
  const auto header = net::HttpResponseHeader::Parse(net::AsText({data, size}));
  if (!header) return 0;
  if (header->size > size) std::abort();
  if (header->framing != net::HttpResponseHeader::Framing::Chunked) return 0;

  ByteVector body(data + header->size, data + size);
  // Always 1 to 64, as a step of 0 would never end the loop: a first byte of 130 gives 2 + 1 = 3.
  // The byte remains part of the body.
  const size_t piece = body.empty() ? 1 : body.front() % 64 + 1;
  net::ChunkedBody chunks;
  for (size_t start = 0; start < body.size() && !chunks.complete(); start += piece) {
    const MutableBytes part =
        MutableBytes(body).subspan(start).first(std::min(piece, body.size() - start));
    const Result<size_t> kept = chunks.Decode(part);
    if (!kept) break;
    if (*kept > part.size()) std::abort();
  }
  return 0;
}
