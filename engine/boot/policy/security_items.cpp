#include "engine/boot/policy/security_items.h"

#include <array>

#include "build_settings.h"
#include "engine/boot/policy/signature_list.h"
#include "engine/core/browser/callback_context.h"
#include "engine/core/browser/form_browser.h"
#include "engine/core/variables/current_values.h"
#include "platform/byte_reader.h"
#include "platform/digest.h"
#include "platform/format.h"
#include "platform/hardware.h"
#include "platform/protocols/hash.h"
#include "platform/protocols/tpm_data.h"
#include "platform/services.h"
#include "platform/variables/key_databases.h"
#include "platform/variables/secure_boot_setup.h"
#include "platform/variables/setup_variable.h"

namespace boot {
namespace {

constexpr const char16_t* kModeVariables[] = {u"SetupMode", u"SecureBoot", u"VendorKeys",
                                              u"AuditMode", u"DeployedMode"};

// A list with a single SHA-256 hash.
constexpr size_t kSmallestUsefulList = 76;

constexpr uint64_t kTpmAccessRegister = 0xFED40000;
constexpr uint8_t kNoDevice = 0xFF;

bool IsKnownCertificate(Bytes certificate) {
  auto* hasher = LocateProtocol<HashProtocol>();
  const HashProtocol::Element element = {certificate.data(), certificate.size()};
  Sha256Digest digest{};
  if (!hasher || certificate.empty() ||
      IsError(hasher->Hash(hasher, &HashProtocol::kSha256, 1, &element, digest.data()))) {
    return false;
  }
  Text hex;
  for (const uint8_t byte : digest) hex += FormatWideString(u"%02x", byte);
  return EqualsIgnoringCase(hex, build_settings::kFirstKnownCertificate) ||
         EqualsIgnoringCase(hex, build_settings::kSecondKnownCertificate);
}

Result<KeyDatabaseState> ExamineDatabase(const VariableId& id) {
  const Result<Buffer> database = ReadVariableAlloc(id);
  if (!database) return KeyDatabaseState::Absent;
  ASSIGN_OR_RETURN(const std::vector<SignatureList> lists, ValidateSignatureList(*database));

  for (const SignatureList& list : lists) {
    if (list.size < kSmallestUsefulList) break;
    if (list.HoldsPublicKeys() && IsKnownCertificate(list.FirstSignature())) {
      return KeyDatabaseState::KnownCertificate;
    }
  }
  const Text default_name = Text(id.name) + u"Default";
  const Result<Buffer> defaults = ReadVariableAlloc(GlobalVariable(default_name.c_str()));
  if (!defaults) return KeyDatabaseState::Custom;
  for (const SignatureList& list : lists) {
    const auto same_length = Slice(database->bytes(), list.offset, defaults->size());
    if (!same_length || !SameBytes(*same_length, *defaults)) continue;
    return database->size() > defaults->size() ? KeyDatabaseState::DefaultAndMore
                                               : KeyDatabaseState::Default;
  }
  return KeyDatabaseState::Custom;
}

void PublishSecureBootState(Bytes states) {
  const engine::CallbackScope as_a_driver;
  IgnoreStatus(
      engine::SetBrowserDataBlock(states, SecureVarPresent::kGuid, SecureVarPresent::kName),
      "forms that declare no such store have nowhere to show it");
  for (const char16_t* name : kModeVariables) {
    const uint8_t mode = ReadVariable<uint8_t>(GlobalVariable(name)).value_or(0);
    IgnoreStatus(engine::SetBrowserDataBlock(AsBytes(mode), efi::kGlobalVariableGuid, name),
                 "forms that declare no such store have nowhere to show it");
  }
}

}  // namespace

void CheckSecureBootKeyDatabases() {
  std::array<KeyDatabaseState, std::size(kKeyDatabases)> states;
  static_assert(sizeof states == sizeof(SecureVarPresent));
  for (size_t i = 0; i < states.size(); ++i) {
    const Result<KeyDatabaseState> state = ExamineDatabase(kKeyDatabases[i]);
    if (!state) return;
    states[i] = *state;
  }
  WriteVariableIfPossible(IdOf<SecureVarPresent>(), kVolatileBootVariable, ElementBytes(states));
  PublishSecureBootState(ElementBytes(states));
}

void PublishTpmPcrItems() {
  const SetupVariable* setup = engine::FindCached<SetupVariable>();
  const auto* tpm = LocateProtocol<TpmDataProtocol>();
  if (!setup || !tpm) return;

  TpmItems items = setup->tpm;
  items.absent =
      setup->tpm_enabled && Hardware::ReadMemory<uint8_t>(kTpmAccessRegister) == kNoDevice;
  items.support = tpm->support;
  items.state = tpm->state;
  items.error = tpm->error;
  items.pending_operation = tpm->pending_operation;
  items.hardware_status = tpm->hardware_status;
  items.enabled_status = tpm->enabled_status;
  items.active_status = tpm->active_status;
  items.owner_status = tpm->owner_status;
  items.hash_policy = tpm->hash_policy;
  items.version2_device = tpm->version2_device;
  items.device_type = tpm->device_type;

  // The forms compare each bank's byte with its bit in place, except for the last supported one.
  const uint32_t active = ReadVariable<uint32_t>(kPcrBitmapVariable).value_or(0);
  constexpr size_t kBanks = sizeof items.pcr_bank_active;
  for (size_t bank = 0; bank < kBanks; ++bank) {
    items.pcr_bank_active[bank] = active & 1u << bank;
    items.pcr_bank_supported[bank] = tpm->supported_pcr_banks & 1u << bank;
  }
  items.pcr_bank_supported[kBanks - 1] >>= kBanks - 1;
  engine::CacheIfListed(engine::SetVariableValue(engine::variable::kSetup,
                                                 offsetof(SetupVariable, tpm), AsBytes(items)));
}

}  // namespace boot
