#pragma once

#include "platform/bytes.h"
#include "platform/result.h"

// Both fail unless the stream ends cleanly, having filled `output` exactly.

// Deflate data without a zlib header, as a ZIP member holds it.
Status InflateRaw(Bytes compressed, MutableBytes output);
// The same, but data that goes on past `output` is decoded further into nothing, as far as
// `longest` bytes in all, and is BufferTooSmall when it would make more: nothing past `output` is
// kept, and the work stays bounded.
Status InflateRaw(Bytes compressed, MutableBytes output, uint64_t longest);

// LZMA data in the standalone layout: five property bytes, the 64-bit size, the stream.
Status DecodeLzma(Bytes compressed, MutableBytes output);

// The size that such data says it decodes to.
Result<uint64_t> LzmaDecodedSize(Bytes compressed);
