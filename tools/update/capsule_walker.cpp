#include "tools/update/capsule_walker.h"

#include <algorithm>

#include "platform/byte_reader.h"
#include "platform/decompress.h"
#include "platform/efi/section_decoding.h"
#include "platform/formats/update_capsule.h"

namespace tools {
namespace {

using efi::FileType;
using efi::SectionType;

constexpr int kDeepestNesting = 16;
constexpr size_t kMostDecodedBytes = 128 * 1024 * 1024;  // In one search, all sections together.

constexpr size_t kVolumeAlignment = 4096;
constexpr size_t kFileAlignment = 8;
constexpr size_t kSectionAlignment = 4;

struct VolumeHeader {
  static constexpr uint32_t kSignature = 0x4856465F;  // "_FVH"

  uint8_t reserved[32];
  uint64_t length;
  uint32_t signature;
  uint32_t attributes;
  uint16_t header_length;
  uint16_t checksum;
  uint16_t extension_offset;
  uint16_t revision;
};
static_assert(sizeof(VolumeHeader) == 56);

struct VolumeExtension {
  Guid name;
  uint32_t size;
};

struct FileHeader {
  static constexpr uint8_t kLongForm = 0x01;  // A 64-bit size follows the header.
  static constexpr uint8_t kErased = 0xFF;

  Guid name;
  uint16_t checksum;
  FileType type;
  uint8_t attributes;
  uint8_t size[3];
  uint8_t state;
};
static_assert(sizeof(FileHeader) == 24);

struct SectionHeader {
  static constexpr uint32_t kLongForm = 0xFFFFFF;  // A 32-bit size follows the header.

  uint8_t size[3];
  SectionType type;
};

enum class Compression : uint8_t { None, Standard };  // Any other is LZMA.

struct FirmwareFile {
  FileHeader header;
  Bytes data;
};

struct Section {
  SectionType type;
  Bytes whole;
  Bytes data;
};

// The rest of a record of `size` bytes that began at `start`; the reader moves on to the next one.
// A size below the header's fails, so every record is a step forward.
std::optional<Bytes> TakeBody(ByteReader& reader, size_t start, uint64_t size, size_t alignment) {
  const size_t header_size = reader.position() - start;
  if (size < header_size) reader.Fail();
  const Bytes body = reader.Take(size - header_size);
  if (!reader.ok()) return std::nullopt;
  reader.Align(alignment);
  return body;
}

std::optional<FirmwareFile> NextFile(ByteReader& volume) {
  const size_t start = volume.position();
  const auto header = volume.Read<FileHeader>();
  if (header.state == FileHeader::kErased) return std::nullopt;
  const bool is_long = header.attributes & FileHeader::kLongForm;
  const uint64_t size = is_long ? volume.U64() : LoadUnsigned(header.size);
  const std::optional<Bytes> data = TakeBody(volume, start, size, kFileAlignment);
  if (!data) return std::nullopt;
  return FirmwareFile{header, *data};
}

std::optional<Section> NextSection(ByteReader& stream) {
  const size_t start = stream.position();
  const Bytes rest = stream.PeekRest();
  const auto header = stream.Read<SectionHeader>();
  uint64_t size = LoadUnsigned(header.size);
  if (size == SectionHeader::kLongForm) size = stream.U32();
  const std::optional<Bytes> data = TakeBody(stream, start, size, kSectionAlignment);
  if (!data) return std::nullopt;
  return Section{header.type, rest.first(size), *data};
}

std::optional<Bytes> VolumeAt(Bytes image, size_t offset) {
  const auto header = ReadAt<VolumeHeader>(image, offset);
  if (!header || header->signature != VolumeHeader::kSignature || header->length < sizeof *header) {
    return std::nullopt;
  }
  return Slice(image, offset, header->length);
}

ByteReader SeekFirstFile(Bytes volume) {
  ByteReader reader(volume);
  const auto header = reader.Read<VolumeHeader>();
  uint64_t first = header.header_length;
  if (header.extension_offset != 0) {
    reader.Seek(header.extension_offset);
    first = uint64_t{header.extension_offset} + reader.Read<VolumeExtension>().size;
  }
  reader.Seek(first);
  reader.Align(kFileAlignment);
  return reader;
}

class Walker {
 public:
  Walker(const Guid& name, SectionType type, const SectionDecoders& decoders)
      : name_(name), type_(type), decoders_(decoders) {}

  Result<Buffer> FindFfsFileInFv(Bytes image, int depth) {
    for (size_t offset = 0; offset < image.size();) {
      const std::optional<Bytes> volume = VolumeAt(image, offset);
      if (volume) {
        Result<Buffer> found = SearchVolume(*volume, depth);
        if (found || met_file_) return found;
      }
      offset += volume ? AlignUp(volume->size(), kVolumeAlignment) : kVolumeAlignment;
    }
    return Status::NotFound;
  }

 private:
  Result<Buffer> SearchVolume(Bytes volume, int depth) {
    ByteReader files = SeekFirstFile(volume);
    while (const std::optional<FirmwareFile> file = NextFile(files)) {
      const FileType type = file->header.type;
      if (file->header.name == name_) {
        met_file_ = true;
        if (type == FileType::Raw || type == FileType::Pad) break;
        return FindSection(file->data, type_, depth + 1);
      }
      if (type != FileType::VolumeImage) continue;
      const Result<Buffer> nested = FindSection(file->data, SectionType::VolumeImage, depth + 1);
      if (!nested) continue;
      Result<Buffer> found = FindFfsFileInFv(*nested, depth + 1);
      if (found || met_file_) return found;
    }
    return Status::NotFound;
  }

  Result<Buffer> FindSection(Bytes sections, SectionType wanted, int depth) {
    if (depth > kDeepestNesting) return Status::NotFound;
    ByteReader stream(sections);
    while (const std::optional<Section> section = NextSection(stream)) {
      if (section->type == wanted) return Copy(section->data);
      if (section->type == SectionType::GuidDefined) {
        const Result<Buffer> inner = ExtractGuidedSection(*section);
        if (inner) return FindSection(*inner, wanted, depth + 1);
      } else if (section->type == SectionType::Compression) {
        const Result<Buffer> inner = ExtractFvSection(*section);
        if (!inner) continue;
        if (Result<Buffer> found = FindSection(*inner, wanted, depth + 1)) return found;
      }
    }
    return Status::NotFound;
  }

  Result<Buffer> ExtractGuidedSection(const Section& section) {
    const auto header = ReadAt<efi::GuidedSectionHeader>(section.data);
    if (!header || header->DataOffset > section.whole.size() || !decoders_.extract) {
      return Status::NotFound;
    }
    return Charged(decoders_.extract(header->Definition, section.whole, budget_));
  }

  Result<Buffer> ExtractFvSection(const Section& section) {
    ByteReader reader(section.data);
    reader.Skip(sizeof(uint32_t));  // The decoded size, which each kind of data tells itself.
    const auto compression = reader.Read<Compression>();
    const Bytes data = reader.TakeRest();
    if (!reader.ok() || !decoders_.decompress) return Status::NotFound;

    if (compression == Compression::None) return Copy(data);
    if (compression == Compression::Standard) return Charged(decoders_.decompress(data, budget_));
    ASSIGN_OR_RETURN(const uint64_t size, LzmaDecodedSize(data));
    ASSIGN_OR_RETURN(Buffer decoded, Allocate(size));
    RETURN_IF_ERROR(DecodeLzma(data, decoded));
    return decoded;
  }

  Result<Buffer> Allocate(uint64_t size) {
    if (size > budget_) return Status::NotFound;
    return Charged(Buffer::Allocate(size));
  }

  Result<Buffer> Copy(Bytes bytes) {
    ASSIGN_OR_RETURN(Buffer copy, Allocate(bytes.size()));
    CopyBytes(copy, bytes);
    return copy;
  }

  Result<Buffer> Charged(Result<Buffer> buffer) {
    if (buffer) budget_ -= std::min(buffer->size(), budget_);
    return buffer;
  }

  const Guid& name_;
  SectionType type_;
  const SectionDecoders& decoders_;
  size_t budget_ = kMostDecodedBytes;
  bool met_file_ = false;  // Only the first file of the name counts.
};

}  // namespace

Bytes FirmwareImageOf(Bytes update_file) {
  const auto header = ReadAt<efi::CapsuleHeader>(update_file);
  if (update_file.size() <= sizeof *header || header->CapsuleGuid != UpdateCapsuleHeader::kGuid ||
      header->CapsuleImageSize != update_file.size()) {
    return update_file;
  }
  const auto whole = ReadAt<UpdateCapsuleHeader>(update_file);
  if (!whole || whole->image_offset > update_file.size()) return {};
  return update_file.subspan(whole->image_offset);
}

Result<Buffer> FindFileSection(Bytes image, const Guid& name, SectionType type,
                               const SectionDecoders& decoders) {
  return Walker(name, type, decoders).FindFfsFileInFv(image, 0);
}

}  // namespace tools
