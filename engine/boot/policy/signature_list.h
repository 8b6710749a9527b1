#pragma once

#include <vector>

#include "platform/bytes.h"
#include "platform/guid.h"
#include "platform/result.h"

namespace boot {

// One of the lists that a Secure Boot key database is made of. Views into the database.
struct SignatureList {
  // Without its owner; empty when the list has no whole signature.
  Bytes FirstSignature() const;
  bool HoldsPublicKeys() const;

  size_t offset;
  size_t size;
  Guid type;
  size_t signature_size;
  Bytes signatures;
};

// SecurityViolation for an oversized database and for a list that is malformed or of an unknown
// type. A list that is cut short at the end is ignored.
Result<std::vector<SignatureList>> ValidateSignatureList(Bytes database);

}  // namespace boot
