#include "net/download/zip_member.h"

#include "net/ascii.h"
#include "net/debug_print.h"
#include "net/download/largest_archive.h"
#include "platform/byte_reader.h"
#include "platform/decompress.h"
#include "platform/services.h"

namespace net {
namespace {

// No deflate stream expands by more.
constexpr uint64_t kLargestExpansion = 1032;

// A marker line of its own, apart from the prose around it, for whoever watches the log for the
// moment an archive's member has been unpacked and matched its checksum.
constexpr std::string_view kMemberIntactEvent = "archive member intact";

struct [[gnu::packed]] LocalHeader {
  uint32_t signature;
  uint16_t version_needed;
  uint16_t flags;
  uint16_t method;
  uint16_t time;
  uint16_t date;
  uint32_t crc;
  uint32_t compressed_size;
  uint32_t size;
  uint16_t name_length;
  uint16_t extra_length;
};
static_assert(sizeof(LocalHeader) == 30);

// The name comes from the server: it is cut to its last part, in case another driver takes it for
// a path.
Text FileNameIn(std::string_view path) {
  const std::string_view name =
      path.substr(path.find_last_of("/\\") + 1).substr(0, ZipMember::kLongestName);
  const bool names_a_folder = name.find_first_not_of(". ") == name.npos;
  return names_a_folder ? Text() : Widen(name);
}

}  // namespace

Result<ZipMember> UnzipRom(Bytes archive) {
  NetDebugPrint("Unzip started\n");
  ByteReader reader(archive);
  const auto header = reader.Read<LocalHeader>();
  const std::string_view name = AsciiFromField(reader.Take(header.name_length));
  reader.Skip(header.extra_length);
  const Bytes compressed = reader.Take(header.compressed_size);
  if (!reader.ok() || header.name_length == 0) return Status::CrcError;
  if (header.size > kLargestUpdateFile) {
    NetDebugPrint("Unzip member size = %d bytes, larger than any update\n", uint32_t{header.size});
    return kZipMemberTooLarge;
  }
  if (header.size == 0 || header.size > compressed.size() * kLargestExpansion) {
    return Status::CrcError;
  }
  NetDebugPrint("Unzip member name = %a\n", Printable(name));

  ASSIGN_OR_RETURN(Buffer contents, Buffer::Allocate(header.size));
  NetDebugPrint("Unzip inflate started\n");
  // Past its declared size a stream is only followed, not kept, to tell one that no update can be.
  const Status inflated = InflateRaw(compressed, contents, kLargestUpdateFile);
  NetDebugPrint("Unzip inflate ended\n");
  if (inflated == Status::BufferTooSmall) {
    NetDebugPrint("Unzip member inflates past any update\n");
    return kZipMemberTooLarge;
  }
  const uint32_t crc = Crc32(contents);
  if (IsError(inflated) || crc != header.crc) {
    NetDebugPrint("Check CRC32 error: %x != %x\n", uint32_t{header.crc}, crc);
    return Status::CrcError;
  }
  NetDebugPrint("Check CRC32 ok!!\n");
  NetDebugPrint("%a\n", kMemberIntactEvent);
  NetDebugPrint("Unzip checked\n");
  constexpr size_t kSecondWordAt = 16;
  NetDebugPrint("Unzip image words at 0 and 16 = %lx, %lx\n",
                ReadAt<uint64_t>(contents, 0).value_or(0),
                ReadAt<uint64_t>(contents, kSecondWordAt).value_or(0));
  NetDebugPrint("Unzip image size = %d bytes, %x hex\n", contents.size(), contents.size());
  return ZipMember{FileNameIn(name), std::move(contents)};
}

}  // namespace net
