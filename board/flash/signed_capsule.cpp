#include "board/flash/signed_capsule.h"

#include <bearssl/bearssl_rsa.h>

#include "platform/byte_reader.h"
#include "platform/digest.h"
#include "platform/formats/update_capsule.h"
#include "platform/library_call.h"

namespace board {
namespace {

using Signature = std::array<uint8_t, 256>;

struct HeaderArea {
  UpdateCapsuleHeader header;
  uint8_t padding[2];
  char16_t model[64];
  uint8_t reserved[1632];
  Signature signature;  // PKCS #1 v1.5, of the SHA-256 digest of every other byte of the file.
};
static_assert(sizeof(HeaderArea) == 0x800);

bool IsSignedBy(const UpdatePolicyProtocol& policy, const Signature& signature,
                const Sha256Digest& digest) {
  uint8_t exponent[] = {0x01, 0x00, 0x01};
  const br_rsa_public_key key{const_cast<uint8_t*>(policy.key_modulus), policy.key_size, exponent,
                              sizeof exponent};
  Sha256Digest signed_digest{};
  const LibraryCall guard;
  return br_rsa_i31_pkcs1_vrfy(signature.data(), signature.size(), BR_HASH_OID_SHA256,
                               signed_digest.size(), &key, signed_digest.data()) &&
         signed_digest == digest;
}

}  // namespace

Result<Bytes> VerifyCapsule(Bytes file, const UpdatePolicyProtocol& policy, size_t image_size) {
  const size_t file_size = sizeof(HeaderArea) + image_size;
  const auto header = ReadAt<UpdateCapsuleHeader>(file);
  if (!header || file.size() != file_size ||
      header->capsule.CapsuleGuid != UpdateCapsuleHeader::kGuid ||
      header->capsule.CapsuleImageSize != file_size || header->image_offset != sizeof(HeaderArea)) {
    return Status::Unsupported;
  }

  ByteReader reader(file);
  const auto area = reader.Read<HeaderArea>();
  const Bytes image = reader.TakeRest();
  if (TextFromField(AsBytes(area.model)) != policy.model) return Status::IncompatibleVersion;
  const Sha256Digest digest = Sha256({AsBytes(area).first(offsetof(HeaderArea, signature)), image});
  if (!IsSignedBy(policy, area.signature, digest)) return Status::SecurityViolation;
  return image;
}

Bytes CapsuleAt(const void* file) {
  const auto* header = static_cast<const efi::CapsuleHeader*>(file);
  return BytesAt(file, header->CapsuleImageSize);
}

}  // namespace board
