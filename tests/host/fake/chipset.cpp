#include "tests/host/fake/chipset.h"

#include <fnmatch.h>

#include "platform/services.h"
#include "platform/text.h"
#include "tests/host/fake/ps2_controller.h"
#include "tests/host/fake/scheduler.h"

namespace fake {
namespace {

constexpr uint16_t kResetControlPort = 0xCF9;
constexpr uint8_t kResetProcessor = 0x04;
constexpr uint64_t kTicksPerMicrosecond = 1000;
constexpr uint64_t kKeyboardDataPort = 0x60;
constexpr uint64_t kKeyboardCommandPort = 0x64;

bool IsKeyboardControllerPort(RegisterSpace space, uint64_t address) {
  return space == RegisterSpace::Port &&
         (address == kKeyboardDataPort || address == kKeyboardCommandPort);
}

}  // namespace

void Chipset::Install() {
  hardware_ = {FAKE_SERVICE(Chipset::Read), FAKE_SERVICE(Chipset::Write),
               FAKE_SERVICE(Chipset::Cpuid), FAKE_SERVICE(Chipset::TimeStampCounter)};
  status_code_ = {FAKE_SERVICE(Chipset::Report)};
  acpi_ = {FAKE_MEMBER(Chipset::InstallTable), FAKE_MEMBER(Chipset::UninstallTable)};
  collation_ = {FAKE_MEMBER(Chipset::Collate), FAKE_MEMBER(Chipset::Match),
                FAKE_MEMBER(Chipset::MakeLowerCase), FAKE_MEMBER(Chipset::MakeUpperCase)};
  IgnoreStatus(InstallProtocol(hardware_),
               "the fake goes on whatever this returns, as the firmware does");
  IgnoreStatus(InstallProtocol(status_code_),
               "the fake goes on whatever this returns, as the firmware does");
  IgnoreStatus(InstallProtocol(acpi_),
               "the fake goes on whatever this returns, as the firmware does");
  IgnoreStatus(InstallProtocol(collation_),
               "the fake goes on whatever this returns, as the firmware does");
}

ByteVector Chipset::AcpiTable(std::string_view signature) const {
  for (const auto& [key, table] : acpi_tables_) {
    if (SameBytes(Bytes(table).first(signature.size()), ElementBytes(signature))) return table;
  }
  return {};
}

uint64_t Chipset::Read(RegisterSpace space, uint64_t address, size_t width) {
  Scheduler::Get().Spend(Microseconds(1));
  if (ps2_controller && IsKeyboardControllerPort(space, address))
    return ps2_controller->ReadPort(address);
  return LoadUnsigned(AsBytes(registers_[{space, address}]).first(width));
}

void Chipset::Write(RegisterSpace space, uint64_t address, size_t, uint64_t value) {
  Scheduler::Get().Spend(Microseconds(1));
  register_writes.push_back({space, address, value});
  // A command to the keyboard controller, which does not read back; without one it goes nowhere.
  if (IsKeyboardControllerPort(space, address)) {
    if (ps2_controller) ps2_controller->WritePort(address, value);
    return;
  }
  registers_[{space, address}] = value;
  if (space == RegisterSpace::Port && address == kResetControlPort && (value & kResetProcessor)) {
    Scheduler::Get().Reset(efi::ResetType::Cold);
  }
}

void Chipset::Cpuid(uint32_t leaf, uint32_t, CpuidResult* result) { *result = cpuid[leaf]; }

uint64_t Chipset::TimeStampCounter() {
  Scheduler::Get().Spend(Microseconds(1));
  return Scheduler::Get().now().microseconds * kTicksPerMicrosecond;
}

Status Chipset::Report(uint32_t type, uint32_t value, uint32_t, const Guid*,
                       const efi::StatusCodeData* data) {
  status_codes.push_back({type, value});
  if (!data) return Status::Success;
  const Bytes payload = BytesAt(data, data->HeaderSize + data->Size).subspan(data->HeaderSize);
  status_data.insert(status_data.end(), payload.begin(), payload.end());
  return Status::Success;
}

Status Chipset::InstallTable(const void* table, size_t size, size_t* key) {
  const auto* header = static_cast<const efi::AcpiTableHeader*>(table);
  if (!header || size < sizeof *header || header->Length != size) return Status::InvalidParameter;
  *key = ++last_table_key_;
  acpi_tables_[*key] = ToVector(BytesAt(table, size));
  return Status::Success;
}

Status Chipset::UninstallTable(size_t key) {
  return acpi_tables_.erase(key) ? Status::Success : Status::NotFound;
}

intptr_t Chipset::Collate(const char16_t* a, const char16_t* b) {
  return UpperCaseString(a).compare(UpperCaseString(b));
}

bool Chipset::Match(const char16_t* text, const char16_t* pattern) {
  return fnmatch(Narrow(pattern).c_str(), Narrow(text).c_str(), FNM_CASEFOLD | FNM_NOESCAPE) == 0;
}

void Chipset::MakeLowerCase(char16_t* text) {
  for (; *text; ++text) *text += IsUpperCase(*text) ? u'a' - u'A' : 0;
}

void Chipset::MakeUpperCase(char16_t* text) {
  for (; *text; ++text) *text = ToUpperCase(*text);
}

}  // namespace fake
