#include "tools/update/flash_driver.h"

#include "board/flash/code_flash.h"
#include "build_settings.h"
#include "tests/host/board/board_fixture.h"
#include "tests/host/tools/capsule_builder.h"

namespace {

constexpr size_t kHeaderArea = 0x800;

ByteVector CutCapsule(size_t claimed, size_t length) {
  return capsule::BoardFile(claimed, length, build_settings::kBoardModel);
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
