#include "tools/update/capsule_walker.h"

#include "platform/services.h"
#include "tests/host/board/board_fixture.h"
#include "tests/host/tools/capsule_builder.h"
#include "tools/update/section_decoders.h"

namespace capsule {
namespace {

using efi::SectionType;

// Its "compression" reverses the bytes.
constexpr efi::DecompressProtocol kReverser{
    [](efi::DecompressProtocol*, const void*, uint32_t size, uint32_t* decoded, uint32_t* scratch)
        EFIAPI {
          *decoded = *scratch = size;
          return Status::Success;
        },
    [](efi::DecompressProtocol*, const void* source, uint32_t size, void* decoded, uint32_t, void*,
       uint32_t) EFIAPI {
      // Reversing keeps the length, which is why the function above reports the source size as the
      // decoded size.
      const Bytes bytes = BytesAt(source, size);
      std::reverse_copy(bytes.begin(), bytes.end(), static_cast<uint8_t*>(decoded));
      return Status::Success;
    }};

class CapsuleWalkerTest : public BoardTest {
 protected:
  struct Case {
    const char* name;
    ByteVector file;
  };

  CapsuleWalkerTest() {
    IgnoreStatus(InstallProtocol(kReverser), "the test judges the step by what follows");
  }

  static ByteVector FindDriver(Bytes file) {
    return ToVector(tools::FindFileSection(tools::FirmwareImageOf(file), FlashProtocol::kDriverFile,
                                           SectionType::Pe32, tools::LocateSectionDecoders())
                        .value_or({}));
  }
  static ByteVector Holding(Bytes sections) { return Volume(DriverFile(sections)); }
  // Takes a copy, so the shared fixture data stays intact. The type of `value` sets how many bytes
  // are overwritten.
  template <typename T>
  static ByteVector Patched(ByteVector bytes, size_t offset, T value) {
    WriteAt(bytes, offset, value);
    return bytes;
  }

  // Five bytes give a section of 9, so whatever follows it needs padding. The three members build
  // on each other and must stay in this order.
  const ByteVector driver_{'M', 'Z', 1, 2, 3};
  const ByteVector code_ = Section(SectionType::Pe32, driver_);
  const ByteVector plain_ = Holding(code_);
};

TEST_F(CapsuleWalkerTest, FindsTheDriverInEveryWrapping) {
  const ByteVector other_file = File(kOtherFile, efi::FileType::Driver, code_);
  // An extended header is a GUID and its own size, 16 + 4 = 20 bytes. The volume points to it at
  // offset 72, and the first file follows at the next multiple of 8, 72 + 24 = 96.
  const ByteVector extension = ByteWriter().Write(kOtherFile).U32(20).Take();
  const Case cases[] = {
      {"bare", plain_},
      {"capsule", Carrying(driver_)},
      {"after a gap and a volume", Join({driver_, Volume(other_file), plain_}, 4096)},
      {"after another file", Volume(Join({other_file, DriverFile(code_)}, 8))},
      {"longer volume header", Volume(DriverFile(code_), 88)},
      {"extended header",
       Patched(Volume(Join({extension, DriverFile(code_)}, 8)), 52, uint16_t{72})},
      {"long forms",
       Volume(DriverFile(Compressed(0, Section(SectionType::Pe32, driver_, Form::Long), Form::Long),
                         Form::Long))},
      {"standard compression", Holding(Compressed(1, ByteVector(code_.rbegin(), code_.rend())))},
      {"checksummed", Holding(Guided(efi::kCrc32SectionGuid, code_, Crc32(code_)))},
      {"after sections that do not open",
       Holding(Join({Guided(kOtherFile, driver_), Compressed(2, driver_), code_}, 4))},
  };
  for (const Case& test : cases) EXPECT_EQ(FindDriver(test.file), driver_) << test.name;
}

TEST_F(CapsuleWalkerTest, RefusesWhatIsMalformedOrUnsafe) {
  // Installed under the GUID that the "foreign protocol" case names in its section. A walker that
  // looked up a protocol by a GUID from the file would end up here.
  constexpr efi::SectionExtractionProtocol kTrap{
      [](const efi::SectionExtractionProtocol*, const void*, void**, size_t*, uint32_t*) EFIAPI {
        ADD_FAILURE() << "the file chose a protocol to call";
        return Status::Aborted;
      }};
  efi::Handle handle = nullptr;
  IgnoreStatus(InstallProtocol(handle, kOtherFile, &kTrap),
               "the test judges the step by what follows");

  ByteVector deep = code_;
  // Kind 0 leaves the data as it is, so every layer is well formed and the depth alone is the
  // reason to refuse.
  for (int level = 0; level < 100; ++level) deep = Compressed(0, deep);
  ByteVector truncated = Capsule(plain_);
  truncated.pop_back();
  // The patches hit single fields: 24 and 28 are the capsule's size and image offset, 32 the
  // volume's length, 92 the size of the first file (72 + 20). "Half an offset" keeps 29 bytes and
  // claims 29, so the size is right but the offset field is cut in two.
  const Case cases[] = {
      {"truncated", truncated},
      {"half an offset", Patched(ByteVector(truncated.begin(), truncated.begin() + 29), 24, 29)},
      {"offset beyond the end", Patched(Capsule(plain_), 28, uint16_t{0xFFFF})},
      {"empty volume", Patched(plain_, 32, uint64_t{0})},
      {"volume beyond the end", Patched(plain_, 32, uint64_t{1} << 63)},
      {"empty file", Patched(plain_, 92, uint16_t{0})},
      {"empty section", Holding(Join({ByteVector{0, 0, 0, 0x19}, code_}, 4))},
      {"raw file", Volume(File(FlashProtocol::kDriverFile, efi::FileType::Raw, code_))},
      {"too deep", Holding(deep)},
      {"too large", Holding(Compressed(2, Patched(Lzma(code_), 5, uint64_t{1} << 40)))},
      {"foreign protocol", Holding(Guided(kOtherFile, code_))},
      {"failed checksum", Holding(Guided(efi::kCrc32SectionGuid, code_, Crc32(code_) + 1))},
  };
  for (const Case& test : cases) EXPECT_EQ(FindDriver(test.file), ByteVector()) << test.name;
}

}  // namespace
}  // namespace capsule
