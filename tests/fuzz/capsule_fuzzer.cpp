/*
 * Searches arbitrary bytes for the PE32 section of the flash driver's file, unwrapping whatever
 * volumes and sections lie around it. The result is dropped, since finding nothing is a normal
 * outcome.
 */
#include "platform/protocols/flash.h"
#include "tools/update/capsule_walker.h"

// The decoders pass their data through, so that the search reaches what lies inside.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto copy = [](Bytes bytes, size_t limit) -> Result<Buffer> {
    if (bytes.size() > limit) return Status::BadBufferSize;
    return Buffer::CopyOf(bytes);
  };
  const tools::SectionDecoders decoders{
      .extract =
          [&](const Guid&, Bytes section, size_t limit) {
            constexpr size_t kHeaderSize = 28;
            // The clamp keeps the offset in range: a section of 10 bytes leaves an empty rest.
            return copy(section.subspan(std::min(section.size(), kHeaderSize)), limit);
          },
      .decompress = copy};
  (void)tools::FindFileSection(tools::FirmwareImageOf({data, size}), FlashProtocol::kDriverFile,
                               efi::SectionType::Pe32, decoders);
  return 0;
}
