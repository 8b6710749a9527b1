// Feeds every file of some folders to a fuzz target, in builds without libFuzzer.

#include <cstdio>
#include <filesystem>

#include "tests/host/fake/project_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  size_t replayed = 0;
  for (const char* folder : std::span(argv + 1, argc - 1)) {
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::puts(entry.path().c_str());
      std::fflush(stdout);
      const ByteVector input = fake::ReadHostFile(entry.path());
      LLVMFuzzerTestOneInput(input.data(), input.size());
      ++replayed;
    }
  }
  if (replayed == 0) fake::Die("no corpus");
}
