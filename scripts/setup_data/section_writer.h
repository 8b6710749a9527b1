#pragma once

#include <span>

#include "engine/core/model/setup_data.h"

namespace setup_data {

// The stored form of `data`, after the section's subtype GUID. The handle of each page is the
// number of its package in `formsets`, from 1.
ByteVector WriteSection(const engine::SetupData& data, std::span<const Bytes> formsets);

}  // namespace setup_data
