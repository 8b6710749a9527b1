// Reports what the driver has published, then runs a copy of the engine on the forms of the real
// firmware's own drivers, with no screens.

#include "platform/image_main.h"

#include "build_settings.h"
#include "engine/core/browser/form_browser.h"
#include "engine/core/builder/setup_builder.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/conditions/conditions.h"
#include "engine/core/model/control.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/saving/save.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/control_value.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/settings_snapshot.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/debug_console.h"
#include "platform/firmware_volume.h"
#include "platform/format.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/protocols/engine_status.h"
#include "platform/protocols/screen_size.h"
#include "platform/protocols/setup_services.h"
#include "platform/services.h"
#include "platform/variables/setup_variable.h"

namespace {

void ReportProtocols() {
  const std::vector<efi::Handle> browsers = LocateHandles<efi::FormBrowser2Protocol>();
  // The test for an empty list comes first because the other two look at the first handle. The
  // result tells whether that handle also carries the boot-screen and screen-size protocols.
  const bool together = !browsers.empty() &&
                        HasProtocol(browsers[0], BootScreenServicesProtocol::kGuid) &&
                        HasProtocol(browsers[0], ScreenSizeProtocol::kGuid);
  WriteDebugLine(FormatWideString(u"browsers %d together %d status %d services %d", browsers.size(),
                                  together, IsProtocolInstalled(EngineStatusProtocol::kGuid),
                                  IsProtocolInstalled(SetupServicesProtocol::kGuid)));
}

Status EnterSetup() {
  ASSIGN_OR_RETURN(
      const Buffer section,
      ReadFirmwareSection(build_settings::kDriverFile, efi::SectionType::FreeformSubtypeGuid));
  // A section of this type begins with its subtype GUID, and the setup data starts only behind it.
  RETURN_IF_ERROR(engine::IndexSetupData(section.bytes().subspan(sizeof(Guid))));
  // The steps build on each other, so the first failure ends the function, and its status appears
  // in the "entered" line.
  RETURN_IF_ERROR(engine::InstallFormBrowser(nullptr));
  return engine::PrepareSetupData();
}

void ReportPage(const engine::Page& page) {
  WriteDebugLine(u"page " + engine::GetText(page.handle, page.title));
  for (const engine::Control* control : page.controls) {
    // Rows without storage have no value to show, and suppressed ones are hidden from the user, so
    // neither is listed.
    if (!control->HasStorage()) continue;
    if (EvaluateControlCondition(*control) == engine::ConditionState::Suppressed) continue;
    // A value that cannot be read still gets its row, with a question mark for a text and
    // UINT64_MAX for a number.
    const Text value =
        control->kind == engine::ControlKind::String
            ? GetControlText(*control).value_or(u"?")
            : FormatWideString(u"%d", GetControlNumber(*control).value_or(UINT64_MAX));
    WriteDebugLine(u"row " + engine::GetText(control->handle, control->prompt) + u" = " + value);
  }
}

// Compares only the beginning of the prompt and takes the first match in page order, so the text
// given must be long enough to be unique. Suppressed rows are found too, unlike in ReportPage. The
// result is null if nothing matches.
const engine::Control* FindRow(TextView prompt) {
  for (const engine::Page& page : engine::Model().pages()) {
    for (const engine::Control* control : page.controls) {
      if (engine::GetText(control->handle, control->prompt).starts_with(prompt)) return control;
    }
  }
  return nullptr;
}

// The stock VLAN driver updates its forms when the link to them is followed.
Status FollowVlanLink() {
  const engine::Control* link = FindRow(u"Enter Configuration Menu");
  if (!link) return Status::NotFound;
  // The callback has to run first: the driver changes its forms in it, and ApplyPackageChanges
  // then takes the changes over. Only the pages built by that are reported.
  RETURN_IF_ERROR(CallControlCallback(*link, engine::CallbackRequest::Change));
  for (engine::PageIndex page : engine::ApplyPackageChanges().built)
    ReportPage(*engine::FindPage(page));
  return Status::Success;
}

void ReportDriverStores() {
  const auto& variables = engine::Model().variables();
  for (engine::VariableIndex index = 0; index < variables.size(); ++index) {
    const engine::VariableRecord& record = variables[index];
    // Leaves the stores that are not NVRAM variables, may be read and have a size. In the line
    // below, two equal numbers mean that a store was read in full.
    if (engine::IsNvramVariable(index) || record.never_read || record.size == 0) continue;
    WriteDebugLine(FormatWideString(u"store %s read %d of %d", record.name,
                                    engine::ReadVariableByIndex(index).size(), record.size));
  }
}

// The stock platform driver lists the display's modes; the second is chosen.
Status ChooseAnotherResolution() {
  const engine::Control* control = FindRow(u"Change Preferred");
  if (!control) return Status::NotFound;
  const auto options = engine::GetQuestionOptions(*control).options;
  // Stores the value of the second option, which need not equal its index. With fewer than two
  // options there is nothing to change to.
  return options.size() > 1 ? SetControlNumber(*control, options[1].value) : Status::NotFound;
}

}  // namespace

Status ImageMain(efi::Handle, efi::SystemTable*) {
  // Goes first, so that the counts show what was published before EnterSetup installs the browser
  // of this copy.
  ReportProtocols();
  // From here on each status is printed and not acted on, so a step that fails still leaves the
  // lines of the later ones to compare.
  WriteDebugLine(FormatWideString(u"entered %r", EnterSetup()));
  for (const engine::Page& page : engine::Model().pages()) ReportPage(page);
  ReportDriverStores();

  WriteDebugLine(FormatWideString(u"followed %r", FollowVlanLink()));
  WriteDebugLine(FormatWideString(u"edited %r", ChooseAnotherResolution()));
  // Changes the cached variable directly, with no control involved. It comes before the snapshot
  // and the save so that both work with the new number, and it needs the variable to be in the
  // cache.
  ++engine::FindCached<SetupVariable>()->core_ratio;
  WriteDebugLine(FormatWideString(u"snapshot %r", engine::BuildSettingsSnapshot()));
  WriteDebugLine(FormatWideString(u"saved %r", engine::SaveAllVariables()));
  // Nothing is returned after this: the run ends with the machine switched off, once the last line
  // is written.
  ResetSystem(efi::ResetType::Shutdown);
}
