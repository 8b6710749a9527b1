#pragma once

#include <string>

#include "platform/bytes.h"

namespace fake {

// Absolute paths, from paths below the repository and below its build folder.
std::string SourcePath(std::string_view relative);
std::string BuildPath(std::string_view relative);

// Both end the process with a message when they fail. Writing makes the folders that it needs.
ByteVector ReadHostFile(const std::string& path);
void WriteHostFile(const std::string& path, Bytes contents);

// Ends the process: the code under test did what would hang or corrupt real firmware.
[[noreturn]] void Die(std::string_view reason);

}  // namespace fake
