#pragma once

#include <map>

#include "platform/bytes.h"
#include "platform/efi/acpi.h"
#include "platform/efi/status_code.h"
#include "platform/efi/unicode_collation.h"
#include "platform/protocols/hardware_access.h"
#include "tests/host/fake/service.h"

namespace fake {

class Ps2Controller;

// The machine's small parts: registers that keep what is written, a 1 GHz time-stamp counter on
// the virtual clock, the reset port, status codes, ACPI tables and collation.
class Chipset : public Service<Chipset> {
 public:
  struct RegisterWrite {
    bool operator==(const RegisterWrite&) const = default;

    RegisterSpace space;
    uint64_t address;
    uint64_t value;
  };
  struct StatusCode {
    bool operator==(const StatusCode&) const = default;

    uint32_t type;
    uint32_t value;
  };

  void Install();

  // Empty when no such table is installed.
  ByteVector AcpiTable(std::string_view signature) const;

  // Only those that the board does not emulate arrive here.
  std::vector<RegisterWrite> register_writes;
  std::map<uint32_t, CpuidResult> cpuid;

  // Answers at the keyboard controller's ports while it is set.
  Ps2Controller* ps2_controller = nullptr;

  std::vector<StatusCode> status_codes;
  ByteVector status_data;  // What came with the codes, joined.

 private:
  uint64_t Read(RegisterSpace space, uint64_t address, size_t width);
  void Write(RegisterSpace space, uint64_t address, size_t width, uint64_t value);
  void Cpuid(uint32_t leaf, uint32_t subleaf, CpuidResult* result);
  uint64_t TimeStampCounter();
  Status Report(uint32_t type, uint32_t value, uint32_t, const Guid*, const efi::StatusCodeData*);
  Status InstallTable(const void* table, size_t size, size_t* key);
  Status UninstallTable(size_t key);
  intptr_t Collate(const char16_t* a, const char16_t* b);
  bool Match(const char16_t* text, const char16_t* pattern);
  void MakeLowerCase(char16_t* text);
  void MakeUpperCase(char16_t* text);

  std::map<std::pair<RegisterSpace, uint64_t>, uint64_t> registers_;
  std::map<size_t, ByteVector> acpi_tables_;
  size_t last_table_key_ = 0;
  HardwareAccessProtocol hardware_{};
  efi::StatusCodeProtocol status_code_{};
  efi::AcpiTableProtocol acpi_{};
  efi::UnicodeCollationProtocol collation_{};
};

}  // namespace fake
