/*
 * Unzips a ROM from the input and aborts if its file name holds a path separator or its contents
 * exceed the largest update size.
 */
#include <cstdlib>

#include "net/download/largest_archive.h"
#include "net/download/zip_member.h"
#include "tests/fuzz/network_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ProvideNetworkLog();
  const auto member = net::UnzipRom({data, size});
  if (member && member->file_name.find_first_of(u"/\\") != Text::npos) std::abort();
  if (member && member->contents.size() > net::kLargestUpdateFile) std::abort();
  return 0;
}
