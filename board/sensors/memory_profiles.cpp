#include "board/sensors/memory_profiles.h"

#include "board/forms/edited_variable.h"
#include "board/sensors/memory.h"
#include "platform/protocols/memory_profiles.h"
#include "platform/variables.h"
#include "platform/variables/setup_variable.h"

namespace board {
namespace {

struct Profile {
  const char16_t* name;
  uint32_t megahertz;
};

// By the value of SetupVariable::memory_profile.
constexpr Profile kProfiles[] = {{u"Disabled", kMemoryMegahertz},
                                 {u"DDR4-3200 16-18-18-38 1.35V", 3200},
                                 {u"DDR4-2933 16-18-18-36 1.35V", 2933}};

uint8_t ProfileIn(const SetupVariable* settings) {
  return settings && settings->memory_profile < std::size(kProfiles) ? settings->memory_profile : 0;
}

MemoryProfileMode EFIAPI GetMode() { return MemoryProfileMode::Both; }

uint8_t EFIAPI GetChoice() {
  const uint8_t profile = ProfileIn(FindEdited<SetupVariable>());
  return profile == 0 ? MemoryProfileProtocol::kDisabled : profile - 1;
}

Status EFIAPI Select(uint8_t choice) {
  SetupVariable* settings = FindEdited<SetupVariable>();
  if (!settings) return Status::NotReady;
  settings->memory_profile = choice + 1u < std::size(kProfiles) ? choice + 1 : 0;
  return Status::Success;
}

const char16_t* EFIAPI GetName() { return kProfiles[ProfileIn(FindEdited<SetupVariable>())].name; }

constexpr MemoryProfileProtocol kProtocol{GetMode, GetChoice, Select, GetName};

}  // namespace

void InstallMemoryProfiles() { InstallFixedProtocol(kProtocol); }

uint32_t ChooseMemoryMegahertz() {
  const Result<SetupVariable> settings = ReadVariablePrefix<SetupVariable>(IdOf<SetupVariable>());
  return kProfiles[ProfileIn(settings ? &*settings : nullptr)].megahertz;
}

}  // namespace board
