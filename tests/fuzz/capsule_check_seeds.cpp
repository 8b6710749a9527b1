// Writes the capsule check's first inputs: files for this board that reach the signature, and one
// whose header claims more than the file holds.

#include "build_settings.h"
#include "tests/host/fake/project_files.h"
#include "tests/host/tools/capsule_builder.h"

namespace {

ByteVector Seed(uint8_t selector, ByteVector file) {
  file.insert(file.begin(), selector);
  return file;
}

}  // namespace

int main() {
  constexpr size_t kSmall = 0x800 + 64;
  const TextView model = build_settings::kBoardModel;
  const std::pair<const char*, ByteVector> seeds[] = {
      {"signed", Seed(0, capsule::BoardFile(kSmall, kSmall, model))},
      {"other_board", Seed(0, capsule::BoardFile(kSmall, kSmall, u"OTHER"))},
      {"short", Seed(1, capsule::BoardFile(0x37C800, 4223, model))},
  };
  for (const auto& [name, bytes] : seeds) {
    fake::WriteHostFile(fake::BuildPath(std::string("generated/seeds/capsule_check/") + name),
                        bytes);
  }
}
