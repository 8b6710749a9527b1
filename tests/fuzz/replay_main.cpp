// Feeds every file of a folder to a fuzz target, in builds without libFuzzer.

#include <cstdio>
#include <filesystem>

#include "tests/host/fake/project_files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
  if (argc != 2 || !std::filesystem::is_directory(argv[1])) fake::Die("no corpus folder");
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    std::puts(entry.path().c_str());
    std::fflush(stdout);
    const ByteVector input = fake::ReadHostFile(entry.path());
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
}
