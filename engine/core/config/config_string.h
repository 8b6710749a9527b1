#pragma once

#include <cstddef>
#include <vector>

#include "platform/bytes.h"
#include "platform/guid.h"
#include "platform/result.h"
#include "platform/text.h"

// HII configuration strings, in which a driver's variable stores are asked for and written.
// Headers, offsets and widths are written in lower case and values in upper case; both are read.
namespace engine {

// "GUID=...&NAME=...&PATH=...", which says whose store is meant.
Text BuildConfigHeader(const Guid& guid, TextView name, Bytes device_path);

// "OFFSET=10&WIDTH=2"
Text FormatBlockRequest(size_t offset, size_t width);
// "OFFSET=10&WIDTH=2&VALUE=1234": the bytes as one little-endian number.
Text FormatBlock(size_t offset, Bytes value);
// "name=1234". A value of more than eight bytes is taken for UCS-2 text, four digits a character.
Text FormatNameValue(TextView name, Bytes value);

// What an answer says of its first store: the part after the header, up to any further header.
// NotFound when it has no header.
Result<TextView> GetConfigBody(TextView answer);

struct ConfigBlock {
  size_t offset = 0;
  ByteVector value;  // Cut or zero-extended to the block's width.
};

// Every OFFSET, WIDTH and VALUE of a body. InvalidParameter when one is malformed or reaches
// beyond `store_size`; NotFound when there is none.
Result<std::vector<ConfigBlock>> ParseBlocks(TextView body, size_t store_size);

// The value that a body gives to a name, as `width` bytes.
Result<ByteVector> ParseNameValue(TextView body, TextView name, size_t width);

}  // namespace engine
