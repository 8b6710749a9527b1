#include "tools/update/flash_driver.h"

#include "board/flash/code_flash.h"
#include "build_settings.h"
#include "platform/byte_writer.h"
#include "platform/update_capsule.h"
#include "tests/host/board/board_fixture.h"

namespace {

constexpr size_t kHeaderArea = 0x800;
constexpr size_t kModelOffset = 32;

// The start of a capsule for this board, whose header claims `claimed` bytes, cut at `length`.
ByteVector CutCapsule(size_t claimed, size_t length) {
  ByteWriter file;
  file.Write(UpdateCapsuleHeader{
      {UpdateCapsuleHeader::kGuid, kHeaderArea, 0, static_cast<uint32_t>(claimed)}, kHeaderArea});
  file.Fill(kModelOffset - file.size());
  const TextView model = build_settings::kBoardModel;
  for (const char16_t c : model) file.U16(c);
  ByteVector bytes = file.Fill(kHeaderArea - file.size()).Take();
  bytes.resize(length, 0x5A);
  return bytes;
}

using FlashDriverTest = BoardTest;

// The board's own driver learns a file's length only from its header, so a file that is not as
// long as it claims never reaches the driver, on any road.
TEST_F(FlashDriverTest, TheDriverSeesOnlyFilesAsLongAsTheirHeaderSays) {
  const size_t whole = kHeaderArea + board::code_flash::kSize;
  const std::pair<const char*, ByteVector> files[] = {
      {"short file, full claim", CutCapsule(whole, 4223)},
      {"header cut", CutCapsule(whole, 20)},
      {"header only", CutCapsule(29, 29)},
      {"longer than it claims", CutCapsule(whole - 1, whole)},
  };
  for (const auto& [name, file] : files) {
    SCOPED_TRACE(name);
    tools::FlashDriver driver(file);
    EXPECT_EQ(driver.CheckWithRunningDriver(), Status::Unsupported);
    EXPECT_EQ(driver.CheckUpdateImage(), Status::Unsupported);
    EXPECT_EQ(driver.FlashUpdateImage({}), Status::Unsupported);
  }
  // A whole file of the right length is read to its end, and refused for its signature.
  const ByteVector file = CutCapsule(whole, whole);
  tools::FlashDriver driver(file);
  EXPECT_EQ(driver.CheckUpdateImage(), Status::Unsupported);
  EXPECT_STREQ(driver.data().error, "The file is not signed firmware for this board.");
}

}  // namespace
