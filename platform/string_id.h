#pragma once

#include <cstdint>

// The number of a string in an HII package list. Our own have generated names in "strings/*.h".
enum class StringId : uint16_t { None = 0 };
