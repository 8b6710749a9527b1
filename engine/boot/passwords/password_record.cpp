#include "engine/boot/passwords/password_record.h"

#include "engine/core/variables/current_values.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/byte_reader.h"

namespace boot {

std::optional<PasswordRecord> ReadPasswordVariable() {
  ByteVector value = ToVector(engine::CurrentValues().Get(engine::variable::kPasswordRecord));
  if (value.size() != sizeof(PasswordRecord)) {
    value = engine::ReadVariableByIndex(engine::variable::kPasswordRecord);
  }
  return value.size() == sizeof(PasswordRecord) ? ReadAt<PasswordRecord>(value) : std::nullopt;
}

BootLogoMode LogoMode() {
  const std::optional<PasswordRecord> record = ReadPasswordVariable();
  return record ? record->logo_mode : BootLogoMode::Off;
}

}  // namespace boot
