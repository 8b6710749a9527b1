#include "engine/boot/policy/legacy_policy.h"

#include "engine/boot/launch/launch.h"
#include "engine/boot/legacy/bbs_table.h"
#include "engine/boot/options/option_table.h"
#include "engine/core/variables/current_values.h"
#include "platform/efi/acpi.h"
#include "platform/event.h"
#include "platform/hardware.h"
#include "platform/protocols/boot_policy.h"
#include "platform/protocols/setup_signals.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/secure_boot_setup.h"
#include "platform/variables/setup_variable.h"

namespace boot {
namespace {

constexpr VariableId kVgaNotFound{u"VgaNotFoundFlag", kBoardSetupGuid};
constexpr VariableId kForceCsm{u"ForceCsmEnable", kBoardSetupGuid};
constexpr VariableId kExitFlag{u"Exitflag", LegacyRegionProtocol::kGuid};

constexpr Guid kSmbiosTableGuid{"EB9D2D31-2D88-11D3-9A16-0090273FC14D"};
constexpr uint32_t kSmbiosEntrySize = 31;
constexpr uint32_t kAcpi10RsdpSize = 20;
constexpr uint32_t kAcpi20RsdpSize = 36;
constexpr uint32_t kScanAlignment = 16;
constexpr char kUefiMarker[] = "IFE$";

struct LegacyPolicy {
  Event before_save;
  BootMode mode_before_setup = BootMode::Compatibility;
  bool csm_forced = false;
  LegacyRegionProtocol::Block rsdp_copy{};
};

LegacyPolicy& Policy() { return Singleton<LegacyPolicy>(); }

// Lets the processor write to the segments E000 and F000 while it lives.
class LegacyRegionAccess {
 public:
  LegacyRegionAccess() { ExchangeMemoryTypes(); }
  LegacyRegionAccess(const LegacyRegionAccess&) = delete;
  ~LegacyRegionAccess() { ExchangeMemoryTypes(); }

 private:
  static constexpr uint32_t kSystemConfigurationMsr = 0xC0010010;
  static constexpr uint64_t kDramAttributesChangeable = 0b11 << 18;
  static constexpr uint32_t kFirstRangeMsr = 0x26C;
  static constexpr uint64_t kReadWriteDram = 0x1818181818181818;

  void ExchangeMemoryTypes() {
    const uint64_t configuration = Hardware::ReadMsr(kSystemConfigurationMsr);
    Hardware::WriteMsr(kSystemConfigurationMsr, configuration | kDramAttributesChangeable);
    for (size_t i = 0; i < std::size(types_); ++i) {
      const uint32_t msr = kFirstRangeMsr + i;
      Hardware::WriteMsr(msr, std::exchange(types_[i], Hardware::ReadMsr(msr)));
    }
    Hardware::WriteMsr(kSystemConfigurationMsr, configuration);
  }

  uint64_t types_[4] = {kReadWriteDram, kReadWriteDram, kReadWriteDram, kReadWriteDram};
};

BootMode StoredBootMode(BootMode fallback) {
  const Result<SetupVariable> setup = ReadVariable<SetupVariable>(IdOf<SetupVariable>());
  return setup ? setup->boot_mode : fallback;
}

void ChooseAutomaticMode(SetupVariable& setup, bool csm_forced) {
  const SecureBootSetup* secure_boot = engine::FindCached<SecureBootSetup>();
  const bool uefi_only = secure_boot && secure_boot->enabled == 1 && !csm_forced;
  setup.boot_mode = uefi_only ? BootMode::UefiOnly : BootMode::Compatibility;
  setup.boot_device_control = BootDeviceControl::UefiAndLegacy;
  setup.network_rom = setup.storage_rom = setup.other_rom = OptionRomPolicy::Legacy;
  setup.video_rom = VideoRomPolicy::Legacy;
}

void OnBootPolicyNotify() {
  LegacyPolicy& policy = Policy();
  policy.before_save.Close();
  SetupVariable* setup = engine::FindCached<SetupVariable>();
  if (!setup) return;
  if (setup->boot_mode_choice == BootMode::Automatic) {
    ChooseAutomaticMode(*setup, policy.csm_forced);
  } else {
    setup->boot_mode = setup->boot_mode_choice;
  }
  // The default orders were made without the legacy devices.
  if (policy.mode_before_setup == BootMode::UefiOnly &&
      setup->boot_mode == BootMode::Compatibility) {
    DeleteVariableIfPossible(boot_variable::kDefaultBootOrder);
    DeleteVariableIfPossible(boot_variable::kDefaultLegacyDevOrder);
  }
}

}  // namespace

void InitCsmVgaPolicy() {
  LegacyPolicy& policy = Policy();
  DeleteVariableIfPossible(kVgaNotFound);
  policy.mode_before_setup = StoredBootMode(BootMode::Compatibility);
  policy.csm_forced = ReadVariable<uint8_t>(kForceCsm).ok();
  policy.before_save =
      Event::OnProtocol(setup_signal::kBeforeSave, OnBootPolicyNotify).value_or({});
}

void CopyTablesToLegacyRegion() {
  const void* newer_rsdp = FindConfigurationTable(efi::kAcpi20TableGuid);
  const void* rsdp = newer_rsdp ? newer_rsdp : FindConfigurationTable(efi::kAcpi10TableGuid);
  const auto* region = LocateProtocol<LegacyRegionProtocol>();
  if (!rsdp || !region || ReadVariable<uint8_t>(kExitFlag)) return;

  IgnoreStatus(
      region->Copy(rsdp, kScanAlignment, newer_rsdp ? kAcpi20RsdpSize : kAcpi10RsdpSize,
                   &Policy().rsdp_copy),
      "a table that does not fit is missing for the legacy system, as on a board without it");
  IgnoreStatus(
      region->Copy(kUefiMarker, kScanAlignment, sizeof kUefiMarker, nullptr),
      "a table that does not fit is missing for the legacy system, as on a board without it");
  if (const void* smbios = FindConfigurationTable(kSmbiosTableGuid)) {
    IgnoreStatus(
        region->Copy(smbios, kScanAlignment, kSmbiosEntrySize, nullptr),
        "a table that does not fit is missing for the legacy system, as on a board without it");
  }
}

void ClearLegacyRsdpCopy() {
  const LegacyRegionProtocol::Block& copy = Policy().rsdp_copy;
  if (!copy.address || StoredBootMode(BootMode::UefiOnly) != BootMode::Compatibility) return;
  const LegacyRegionAccess writable;
  for (uint64_t i = 0; i < copy.length; ++i) Hardware::WriteMemory<uint8_t>(copy.address + i, 0);
}

void DeleteLastBootVariable() { DeleteVariableIfPossible(boot_variable::kLastBoot); }

void LegacyBootFollowUp() {
  const Result<uint16_t> current = ReadVariable<uint16_t>(boot_variable::kBootCurrent);
  const BootOption* option = current ? FindBootOption(*current) : nullptr;
  if (!option || !BbsTable::Locate()) return;
  auto* bios = LocateLegacyBios();
  for (size_t device = 1; device < option->devices.size(); ++device) {
    TryNextIfBootFails(bios->LegacyBoot(bios, option->path.get(), 0, nullptr));
  }
}

}  // namespace boot
