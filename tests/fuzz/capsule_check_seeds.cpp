// Writes the capsule check's first inputs: files for this board that reach the signature, and one
// whose header claims more than the file holds.

#include "build_settings.h"
#include "platform/byte_writer.h"
#include "platform/update_capsule.h"
#include "tests/host/fake/project_files.h"

namespace {

constexpr size_t kHeaderArea = 0x800;
constexpr size_t kModelOffset = 32;

ByteVector Seed(uint8_t selector, size_t claimed, size_t length, TextView model) {
  ByteWriter file;
  file.U8(selector).Write(UpdateCapsuleHeader{
      {UpdateCapsuleHeader::kGuid, kHeaderArea, 0, static_cast<uint32_t>(claimed)}, kHeaderArea});
  file.Fill(1 + kModelOffset - file.size());
  for (const char16_t c : model) file.U16(c);
  ByteVector bytes = file.Fill(1 + kHeaderArea - file.size()).Take();
  bytes.resize(1 + length, 0xA5);
  return bytes;
}

}  // namespace

int main() {
  const TextView model = build_settings::kBoardModel;
  const std::pair<const char*, ByteVector> seeds[] = {
      {"signed", Seed(0, kHeaderArea + 64, kHeaderArea + 64, model)},
      {"other_board", Seed(0, kHeaderArea + 64, kHeaderArea + 64, u"OTHER")},
      {"short", Seed(1, 0x37C800, 4223, model)},
  };
  for (const auto& [name, bytes] : seeds) {
    fake::WriteHostFile(fake::BuildPath(std::string("generated/seeds/capsule_check/") + name),
                        bytes);
  }
}
