#pragma once

#include <gtest/gtest.h>

#include "platform/result.h"

// Lets failed expectations show statuses by name.
inline void PrintTo(Status status, std::ostream* out) {
  *out << StatusName(status) << " (" << std::hex << static_cast<uint64_t>(status) << ")";
}

// For a Status or a Result.
#define EXPECT_OK(expression) EXPECT_EQ(StatusOf(expression), Status::Success)
#define ASSERT_OK(expression) ASSERT_EQ(StatusOf(expression), Status::Success)
