#include "tools/update/section_decoders.h"

#include "platform/byte_reader.h"
#include "platform/decompress.h"
#include "platform/efi/section_decoding.h"
#include "platform/pool.h"
#include "platform/services.h"

namespace tools {
namespace {

// The section's data, after the short or the long header.
Bytes PayloadOf(Bytes section, const Guid& definition) {
  for (const size_t header_size : {sizeof(uint32_t), sizeof(uint64_t)}) {
    const auto header = ReadAt<efi::GuidedSectionHeader>(section, header_size);
    if (header && header->Definition == definition && header->DataOffset <= section.size()) {
      return section.subspan(header->DataOffset);
    }
  }
  return {};
}

// The file chooses the GUID, and under most GUIDs lies a protocol of quite another kind.
bool IsSafeToExtract(const Guid& definition, Bytes section, size_t limit) {
  if (definition == efi::kCrc32SectionGuid) return true;
  if (definition != efi::kLzmaSectionGuid && definition != efi::kLzmaX86SectionGuid) return false;
  const Result<uint64_t> size = LzmaDecodedSize(PayloadOf(section, definition));
  return size && *size <= limit;
}

Result<Buffer> Extract(const Guid& definition, Bytes section, size_t limit) {
  if (!IsSafeToExtract(definition, section, limit)) return Status::Unsupported;
  const auto* protocol = static_cast<efi::SectionExtractionProtocol*>(LocateProtocol(definition));
  if (!protocol) return Status::NotFound;

  void* output = nullptr;
  size_t size = 0;
  uint32_t authentication = 0;
  RETURN_IF_ERROR(protocol->Extract(protocol, section.data(), &output, &size, &authentication));
  const PoolPtr<void> block(output);
  if (authentication & efi::kAuthenticationTestFailed) return Status::SecurityViolation;
  if (size > limit) return Status::BadBufferSize;
  return Buffer::CopyOf(BytesAt(output, size));
}

Result<Buffer> Decompress(efi::DecompressProtocol* protocol, Bytes data, size_t limit) {
  uint32_t size = 0;
  uint32_t scratch_size = 0;
  RETURN_IF_ERROR(protocol->GetInfo(protocol, data.data(), data.size(), &size, &scratch_size));
  if (size > limit) return Status::BadBufferSize;
  ASSIGN_OR_RETURN(Buffer decoded, Buffer::Allocate(size));
  ASSIGN_OR_RETURN(Buffer scratch, Buffer::Allocate(scratch_size));
  RETURN_IF_ERROR(protocol->Decompress(protocol, data.data(), data.size(), decoded.data(), size,
                                       scratch.data(), scratch_size));
  return decoded;
}

}  // namespace

SectionDecoders LocateSectionDecoders() {
  SectionDecoders decoders{.extract = Extract};
  if (auto* protocol = LocateProtocol<efi::DecompressProtocol>()) {
    decoders.decompress = std::bind_front(Decompress, protocol);
  }
  return decoders;
}

}  // namespace tools
