#include <algorithm>

#include "build_settings.h"
#include "engine/boot/passwords/system_password.h"
#include "engine/core/values/password_value.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/digest.h"
#include "platform/secret.h"

namespace boot {
namespace {

// Part of the stored format, like the salt: a change makes every stored password unusable.
constexpr int kRounds = 10000;

void MakeUpperCase(MutableBytes field) {
  for (size_t at = 0; const auto character = ReadAt<char16_t>(field, at); at += sizeof(char16_t)) {
    WriteAt(field, at, ToUpperCase(*character));
  }
}

SecretBytes PlainField(TextView password, size_t size) {
  SecretBytes field(size);
  CopyBytes(field, ElementBytes(password));
  MakeUpperCase(field);
  return field;
}

}  // namespace

void EncodePassword(MutableBytes field) {
  if (field.empty()) return;
  MakeUpperCase(field);
  const Bytes salt = ElementBytes(std::string_view(build_settings::kPasswordSalt));
  Sha256Digest digest = Sha256({salt, field});
  for (int round = 1; round < kRounds; ++round) digest = Sha256({digest, salt});

  for (MutableBytes rest = field; !rest.empty();) {
    const uint32_t remaining = rest.size();
    rest = rest.subspan(CopyBytes(rest, Sha256({digest, AsBytes(remaining)})));
  }
  // Forms take a field that begins with a zero character for an empty one.
  field.front() |= 1;
}

ByteVector EncodePasswordCopy(TextView password, size_t size) {
  SecretText upper(password);
  upper.MakeUpperCase();
  return ToVector(engine::EncodePasswordField(upper, size, EncodePassword));
}

bool PasswordMatches(TextView typed, Bytes field) {
  return !IsAllZero(field) && (SameBytes(PlainField(typed, field.size()), field) ||
                               SameBytes(EncodePasswordCopy(typed, field.size()), field));
}

}  // namespace boot
