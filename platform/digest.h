#pragma once

#include <array>
#include <initializer_list>

#include "platform/bytes.h"

using Md5Digest = std::array<uint8_t, 16>;
using Sha256Digest = std::array<uint8_t, 32>;

// The digest of the pieces, joined.
Md5Digest Md5(std::initializer_list<Bytes> pieces);
Sha256Digest Sha256(std::initializer_list<Bytes> pieces);
