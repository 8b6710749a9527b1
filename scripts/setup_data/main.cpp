// Writes the reference board's setup data section and its two default stores.

#include <cstdio>

#include "scripts/setup_data/images.h"

namespace {

bool WriteFile(const char* path, Bytes contents) {
  std::FILE* file = std::fopen(path, "wb");
  const bool written =
      file && std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
  if (file && std::fclose(file) == 0 && written) return true;
  std::perror(path);
  return false;
}

}  // namespace

int main(int count, char** arguments) {
  if (count != 4) {
    std::fputs("usage: make_setup_data SECTION STANDARD_DEFAULTS MANUFACTURING_DEFAULTS\n", stderr);
    return 2;
  }
  const Result<setup_data::Images> images = BuildImages(setup_data::DescribeBoard());
  if (!images) {
    std::fputs("make_setup_data: the engine's parser rejects a formset\n", stderr);
    return 1;
  }
  const bool written = WriteFile(arguments[1], images->section) &&
                       WriteFile(arguments[2], images->standard_defaults) &&
                       WriteFile(arguments[3], images->manufacturing_defaults);
  return written ? 0 : 1;
}
