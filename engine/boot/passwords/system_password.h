#pragma once

#include <cstddef>

#include "engine/core/engine_state.h"
#include "platform/bytes.h"
#include "platform/status.h"
#include "platform/text.h"

// The user and administrator passwords, and the access level that they grant.
namespace boot {

struct InstalledPasswords {
  bool user = false;
  bool administrator = false;
};

// Neither when the password record is missing or has the wrong size.
InstalledPasswords GetPasswordsInstalled();

// Upper-cases a zero-padded UCS-2 field and replaces it by a one-way digest of the same size,
// whose first character is never zero. Registered on the encode_password hook.
void EncodePassword(MutableBytes field);

// What to store in a field of `size` bytes for this password: all zeros for an empty one.
ByteVector EncodePasswordCopy(TextView password, size_t size);

// Whether `typed` is the password that `field` holds, in either case. False for an empty field.
bool PasswordMatches(TextView typed, Bytes field);

// The prompts at POST and before setup. After three wrong answers they never return.
bool CheckPostPassword();
void CheckSetupPassword();
// CheckPostPassword, unless the board's settings keep the prompt for setup.
bool CheckUserPasswordGate();

// Grants the level and publishes it as `SystemAccess`.
Status SetSystemAccess(engine::AccessLevel level);

}  // namespace boot
