#pragma once

#include "platform/secret.h"
#include "platform/status.h"

// The value of a password control, for the text-mode and the graphical password dialogue alike.
namespace engine {

struct Control;

// The password zero-padded to `size` bytes and, unless it is empty, encoded by the encode hook,
// or by `encode_default` when the hook table leaves that hook out.
SecretBytes EncodePasswordField(TextView password, size_t size,
                                void (*encode_default)(MutableBytes field) = nullptr);

// What the control's variable holds for this text. For a password, all zeros means there is none.
SecretBytes StoredField(const Control& control, TextView text);

// The control's bytes in the cache, in a block that is wiped; zeros where it has none.
SecretBytes ReadCachedValue(const Control& control);

// The control sets a drive's password, which is never kept in the variable cache.
bool IsDrivePassword(const Control& control);

bool IsPasswordInstalled(const Control& control);

// Whether `typed` is the stored password. The system passwords ignore the case of a to z.
bool CheckPassword(const Control& control, TextView typed);

bool IsPasswordLengthAllowed(const Control& control, TextView password);

// The text as it is compared and stored: upper case for the system's and the drives' passwords.
SecretText NormalisePassword(const Control& control, TextView typed);

// Makes `typed` the password, or removes the password for an empty text: encodes and caches it or
// hands it to the drive, then calls the control's driver back. Fails when the drive or the driver
// refuses.
Status StorePassword(const Control& control, TextView typed);

}  // namespace engine
