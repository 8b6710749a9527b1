#pragma once

#include "board/flash/update_policy.h"
#include "platform/bytes.h"
#include "platform/result.h"

namespace board {

// The image in an update file that scripts/pack_flash.py made for this model, with this key and of
// this size. Nothing outside `file` is read, whatever its header claims.
Result<Bytes> VerifyCapsule(Bytes file, const UpdatePolicyProtocol& policy, size_t image_size);

// The whole file at `file`, by the length that its header tells. Only for a file that the caller
// has checked to be as long as that.
Bytes CapsuleAt(const void* file);

}  // namespace board
