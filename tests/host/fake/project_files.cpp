/*
 * Finds, reads and writes the host's files for the fake, and stops the process through Die when
 * that fails.
 */
#include "tests/host/fake/project_files.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fake {

std::string SourcePath(std::string_view relative) {
  return SOURCE_FOLDER "/" + std::string(relative);
}

std::string BuildPath(std::string_view relative) {
  return BUILD_FOLDER "/" + std::string(relative);
}

ByteVector ReadHostFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) Die("cannot read " + path);
  ByteVector contents(std::filesystem::file_size(path));
  file.read(reinterpret_cast<char*>(contents.data()), contents.size());
  return contents;
}

void WriteHostFile(const std::string& path, Bytes contents) {
  // A bare file name has an empty parent path, so the path is made absolute first.
  std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(contents.data()), contents.size());
  // Catches a failed open as well, because the stream then stays failed through the write.
  if (!file) Die("cannot write " + path);
}

void Die(std::string_view reason) {
  std::fprintf(stderr, "fake firmware: %s\n", std::string(reason).c_str());
  // Stops at the spot by a signal, without running destructors or exit handlers.
  __builtin_trap();
}

}  // namespace fake
