#pragma once

#include "board/flash/update_policy.h"
#include "platform/bytes.h"
#include "platform/result.h"

namespace board {

// The image in an update file that scripts/pack_flash.py made for this model, with this key and of
// this size. The file tells its own length.
Result<Bytes> VerifyCapsule(const void* file, const UpdatePolicyProtocol& policy,
                            size_t image_size);

}  // namespace board
