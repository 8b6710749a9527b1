#pragma once

#include <string_view>

#include "platform/byte_writer.h"
#include "platform/guid.h"

// Store records written out by hand, independently of BuildNvarStore.
namespace nvar {

inline ByteVector Record(uint8_t flags, Bytes body, bool links_to_next) {
  const uint16_t size = 10 + body.size();
  const uint32_t next = links_to_next ? size : 0xFFFFFF;
  return ByteWriter()
      .Append(ElementBytes(std::string_view("NVAR")))
      .U16(size)
      .U32(next | flags << 24)
      .Append(body)
      .Take();
}

// A record with its GUID and an ASCII name, then one data-only record for each later version.
inline ByteVector Chain(std::string_view name, const Guid& guid,
                        const std::vector<ByteVector>& versions) {
  ByteWriter image;
  for (size_t i = 0; i < versions.size(); ++i) {
    ByteWriter body;
    if (i == 0) body.Write(guid).TerminatedAscii(name);
    image.Append(
        Record(i == 0 ? 0x86 : 0x88, body.Append(versions[i]).bytes(), i + 1 < versions.size()));
  }
  return image.Take();
}

}  // namespace nvar
