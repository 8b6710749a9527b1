// The layers of an update file, from the inside out.
#pragma once

#include <lzma.h>

#include "platform/byte_writer.h"
#include "platform/efi/firmware_volume.h"
#include "platform/efi/section_decoding.h"
#include "platform/formats/update_capsule.h"
#include "platform/protocols/flash.h"

namespace capsule {

// Whether the size sits in the 24-bit field of the header or in a wider field behind it.
enum class Form { Short, Long };

inline constexpr Guid kOtherFile{"11111111-2222-3333-4444-555555555555"};

// Pads before each part and not after the last. Parts of 5 and 3 bytes at an alignment of 4 start
// at 0 and 8 and give 11 bytes.
inline ByteVector Join(std::initializer_list<Bytes> parts, size_t alignment) {
  ByteWriter joined;
  for (const Bytes part : parts) joined.Align(alignment).Append(part);
  return joined.Take();
}

// The size counts the header too and shares a word with the type in the top byte. Five bytes of
// Pe32, type 0x10, give 0x10000009. In the long form 0xFFFFFF refers to the next word.
inline ByteVector Section(efi::SectionType type, Bytes data, Form form = Form::Short) {
  const uint32_t tag = static_cast<uint32_t>(type) << 24;
  ByteWriter section;
  if (form == Form::Short) return section.U32(tag | (4 + data.size())).Append(data).Take();
  return section.U32(tag | 0xFFFFFF).U32(8 + data.size()).Append(data).Take();
}

// The length after decompression is left at 0. Kind 0 holds plain data, 1 the standard compression
// and 2 LZMA.
inline ByteVector Compressed(uint8_t kind, Bytes data, Form form = Form::Short) {
  return Section(efi::SectionType::Compression, ByteWriter().U32(0).U8(kind).Append(data).bytes(),
                 form);
}

inline ByteVector Lzma(Bytes plain) {
  lzma_options_lzma options;
  lzma_lzma_preset(&options, 0);
  // Small or random input can grow when packed, and the stream has a header of its own, hence the
  // extra room.
  ByteVector packed(plain.size() * 2 + 64);
  lzma_stream stream{};
  if (lzma_alone_encoder(&stream, &options) != LZMA_OK) return {};
  stream.next_in = plain.data();
  stream.avail_in = plain.size();
  stream.next_out = packed.data();
  stream.avail_out = packed.size();
  packed.resize(lzma_code(&stream, LZMA_FINISH) == LZMA_STREAM_END ? stream.total_out : 0);
  lzma_end(&stream);
  // This encoder marks the size as unknown. The header has one byte of properties and four of
  // dictionary size, so the real size goes to offset 5.
  WriteAt(packed, 5, uint64_t{plain.size()});
  return packed;
}

inline ByteVector Guided(const Guid& definition, Bytes data, uint32_t crc = 0) {
  ByteWriter body;
  // 28 is where the data starts: 4 bytes of section header, 16 of GUID, 2 each for offset and
  // attributes, and 4 for the checksum.
  body.Write(efi::GuidedSectionHeader{definition, 28}).U32(crc).Append(data);
  return Section(efi::SectionType::GuidDefined, body.bytes());
}

inline ByteVector File(const Guid& name, efi::FileType type, Bytes data, Form form = Form::Short) {
  constexpr uint32_t kValid = 0xF8000000;
  ByteWriter file;
  // GUID, checksum, type and attributes take 20 bytes; the word with state and size makes 24. The
  // long form sets attribute bit 0, leaves that size at 0 and adds 8 bytes.
  file.Write(name).U16(0).Write(type).U8(form == Form::Long);
  if (form == Form::Short) return file.U32(kValid | (24 + data.size())).Append(data).Take();
  return file.U32(kValid).U64(32 + data.size()).Append(data).Take();
}

inline ByteVector DriverFile(Bytes sections, Form form = Form::Short) {
  return File(FlashProtocol::kDriverFile, efi::FileType::Driver, sections, form);
}

inline ByteVector Volume(Bytes files, uint16_t header_length = 72) {
  ByteWriter volume;
  // The length is at offset 32 and covers header and files. The fields up to the header length end
  // at 50, so header_length must be at least that; the rest is zero.
  volume.Fill(32).U64(header_length + files.size()).Append(ElementBytes(std::string_view("_FVH")));
  return volume.U32(0).U16(header_length).Fill(header_length - 50).Append(files).Take();
}

inline ByteVector Nested(Bytes volume) {
  return Volume(
      File(kOtherFile, efi::FileType::VolumeImage, Section(efi::SectionType::VolumeImage, volume)));
}

inline ByteVector Capsule(Bytes image, uint16_t offset = 0x800) {
  const auto size = static_cast<uint32_t>(offset + image.size());
  ByteWriter file;
  file.Write(UpdateCapsuleHeader{{UpdateCapsuleHeader::kGuid, offset, 0, size}, offset});
  // Pads from the end of the header up to `offset`, where the image has to start.
  return file.Fill(offset - file.size()).Append(image).Take();
}

// An unsigned update file for the reference board, of `length` bytes, whose header claims
// `claimed`.
inline ByteVector BoardFile(size_t claimed, size_t length, TextView model) {
  constexpr size_t kHeaderArea = 0x800;
  constexpr size_t kModelOffset = 0x20;
  ByteWriter file;
  file.Write(UpdateCapsuleHeader{
      {UpdateCapsuleHeader::kGuid, kHeaderArea, 0, static_cast<uint32_t>(claimed)}, kHeaderArea});
  file.Fill(kModelOffset - file.size());
  for (const char16_t c : model) file.U16(c);
  ByteVector bytes = file.Fill(kHeaderArea - file.size()).Take();
  // Cuts the file or fills it up with 0x5A, whatever size the header claims.
  bytes.resize(length, 0x5A);
  return bytes;
}

// The driver in an LZMA section of a nested volume.
inline ByteVector Carrying(Bytes driver) {
  const ByteVector code = Section(efi::SectionType::Pe32, driver);
  return Capsule(Nested(Volume(DriverFile(Compressed(2, Lzma(code))))));
}

}  // namespace capsule
