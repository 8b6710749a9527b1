#pragma once

#include <optional>

#include "platform/variables/password_record.h"

namespace boot {

// As setup has it now, or else as it is stored. Empty unless it has exactly the record's size.
std::optional<PasswordRecord> ReadPasswordVariable();

// Off without a record.
BootLogoMode LogoMode();

}  // namespace boot
