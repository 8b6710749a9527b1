#include "board/forms/setup_forms.h"

#include "board/forms/config_name.h"
#include "board/forms/edited_variable.h"
#include "board/forms/form_package.h"
#include "board/forms/machine_texts.h"
#include "board/profiles/settings_profile.h"
#include "embedded/BoardStrings.h"
#include "forms/board_setup.h"
#include "platform/entry.h"
#include "platform/protocols/setup_services.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/variables/key_databases.h"

namespace board {
namespace {

namespace form_set = forms::board_setup;
namespace question = form_set::question;

// The formset's buffer stores. Each mirrors a variable that setup only shows.
struct MirroredVariable {
  VariableId id;
  size_t size;
};

template <typename Layout>
constexpr MirroredVariable Mirror() {
  return {IdOf<Layout>(), sizeof(Layout)};
}

constexpr MirroredVariable kMirroredVariables[] = {
    Mirror<SecureVarPresent>(),          Mirror<form_set::SetupModeStore>(),
    Mirror<form_set::SecureBootStore>(), Mirror<form_set::VendorKeysStore>(),
    Mirror<form_set::AuditModeStore>(),  Mirror<form_set::DeployedModeStore>(),
};

const MirroredVariable* FindAddressee(TextView request) {
  for (const MirroredVariable& variable : kMirroredVariables) {
    if (request.find(ConfigNameElement(variable.id.name)) != TextView::npos) return &variable;
  }
  return nullptr;
}

// Until setup has compared the databases with their defaults, the page says which ones exist.
void PublishKeyPresence() {
  std::vector<KeyDatabaseState> states;
  for (const VariableId& database : kKeyDatabases) {
    states.push_back(ReadVariableAlloc(database) ? KeyDatabaseState::Custom
                                                 : KeyDatabaseState::Absent);
  }
  WriteVariableIfPossible(IdOf<SecureVarPresent>(), kVolatileBootVariable, ElementBytes(states));
}

// A switch that takes away what other settings depend on turns those off as well.
void TurnOffDependants(uint16_t question_id, bool is_on) {
  if (question_id == question::kSetupLanController && !is_on) {
    if (auto* network = FindEdited<NetworkStackSettings>()) network->enabled = false;
  }
  if (question_id == question::kSetupLowStandbyPower && is_on) {
    if (auto* setup = FindEdited<SetupVariable>()) {
      setup->wake_on_pcie = false;
      setup->wake_on_keyboard = false;
    }
  }
}

void MakeTimingsAutomatic() {
  auto* setup = FindEdited<SetupVariable>();
  if (!setup) return;
  setup->cas_latency = setup->read_delay = setup->write_delay = setup->precharge_time = 0;
  setup->active_time = setup->write_recovery = setup->write_latency = setup->command_rate = 0;
  setup->refresh_cycle = 0;
}

}  // namespace

Status SetupForms::Install() {
  PublishKeyPresence();
  path_.Append(efi::HardwareVendorNode{form_set::kGuid});
  protocol_ = {PROTOCOL_MEMBER(SetupForms::ExtractConfig), PROTOCOL_MEMBER(SetupForms::RouteConfig),
               PROTOCOL_MEMBER(SetupForms::Callback)};
  efi::Handle handle = nullptr;
  RETURN_IF_ERROR(InstallProtocol(handle, *path_.get()));
  RETURN_IF_ERROR(InstallProtocol(handle, protocol_));

  ASSIGN_OR_RETURN(package_, PublishForms(handle, form_set::kGuid, form_set::kPackage,
                                          embedded::BoardStrings()));
  return Status::Success;
}

Status SetupForms::ExtractConfig(const char16_t* request, const char16_t** progress,
                                 char16_t** results) {
  if (!progress || !results) return Status::InvalidParameter;
  *progress = request;
  auto* routing = LocateProtocol<efi::HiiConfigRoutingProtocol>();
  const MirroredVariable* variable = FindAddressee(TextAt(request));
  if (!routing || !variable) return Status::NotFound;

  // A variable that the firmware does not have shows as zeros.
  ByteVector value(variable->size);
  IgnoreStatus(ReadVariableInto(variable->id, value),
               "a variable that the firmware does not have shows as zeros");
  return routing->BlockToConfig(routing, request, value.data(), value.size(), results, progress);
}

// Every save hands the mirrors back, but only the firmware's security code may change them.
Status SetupForms::RouteConfig(const char16_t* configuration, const char16_t** progress) {
  if (!configuration || !progress) return Status::InvalidParameter;
  *progress = configuration;
  if (!FindAddressee(configuration)) return Status::NotFound;
  *progress += TextView(configuration).size();
  return Status::Success;
}

Status SetupForms::Callback(efi::BrowserAction action, uint16_t question_id, uint8_t /*type*/,
                            void* value, efi::BrowserActionRequest* /*request*/) {
  switch (action) {
    case efi::BrowserAction::FormOpen:
      if (question_id == question::kOpening) DescribeMachine(package_);
      UpdateReading(package_, question_id);
      return Status::Success;
    case efi::BrowserAction::Changing:
      UpdateReading(package_, question_id);
      return Status::Success;
    case efi::BrowserAction::Changed:
      if (question_id == question::kAutomaticTimings) MakeTimingsAutomatic();
      if (question_id == question::kSettingsProfile) LaunchProfilePage();
      if (value) TurnOffDependants(question_id, *static_cast<const uint8_t*>(value));
      return Status::Success;
    default:
      return Status::Unsupported;
  }
}

SetupForms& BoardForms() { return Singleton<SetupForms>(); }

}  // namespace board
