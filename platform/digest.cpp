#include "platform/digest.h"

#include <bearssl/bearssl_hash.h>

#include <algorithm>

#include "platform/library_call.h"

namespace {

constexpr size_t kChunkSize = 16 * 1024;

template <typename Digest>
Digest Hash(const br_hash_class& algorithm, std::initializer_list<Bytes> pieces) {
  br_hash_compat_context context;
  {
    const LibraryCall guard;
    algorithm.init(&context.vtable);
  }
  for (Bytes piece : pieces) {
    while (!piece.empty()) {
      const size_t size = std::min(piece.size(), kChunkSize);
      const LibraryCall guard;
      algorithm.update(&context.vtable, piece.data(), size);
      piece = piece.subspan(size);
    }
  }
  Digest digest;
  const LibraryCall guard;
  algorithm.out(&context.vtable, digest.data());
  WipeBytes(AsMutableBytes(context));  // Its block buffer holds the end of the input.
  return digest;
}

}  // namespace

Md5Digest Md5(std::initializer_list<Bytes> pieces) {
  return Hash<Md5Digest>(br_md5_vtable, pieces);
}

Sha256Digest Sha256(std::initializer_list<Bytes> pieces) {
  return Hash<Sha256Digest>(br_sha256_vtable, pieces);
}
