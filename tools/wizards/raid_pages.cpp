/*
 * Takes the user from turning RAID mode on, through the choice of drives and volume type, to a new
 * volume and a reset. Each page's buttons call the methods of its neighbours, and the answers
 * collect in choices_. ShowStorageConfiguration fills disks_, on which the type page and
 * CreateVolume rely, so it has to come before them. Two steps leave setup: EnableRaidMode, after
 * which the wizard resumes at the ports, and CreateVolume at the end.
 */
#include "tools/wizards/raid_pages.h"

#include <algorithm>

#include "art/wizards.h"
#include "platform/variables.h"
#include "platform/variables/setup_variable.h"
#include "platform/variables/tool_requests.h"
#include "setup/popups/exit_actions.h"
#include "setup/popups/message_box.h"
#include "setup/theme.h"
#include "strings/engine.h"
#include "strings/textui.h"
#include "strings/wizards.h"
#include "tools/wizards/raid_popups.h"

namespace tools {
namespace {

using setup::PageNode;

// Goes to the frame as the place beside kStepTitles, so the two have to keep the same order.
enum Step : size_t { kEnable, kPorts, kStorage, kFunction, kType };
constexpr StringId kStepTitles[] = {strings::RaidEnableStep, strings::RaidPortStep,
                                    strings::RaidStorageStep, strings::RaidFunctionStep,
                                    strings::RaidTypeStep};

constexpr setup::LayoutRow kEnableLayout[] = {
    {setup::kUnnamed, setup::kRoot, setup::theme::kPicture, {106, 128, 360, 120}, {}, art::ToRaid},
};

constexpr int kDiskListHeight = 300;

// One choice on the type page. In both tables the level that needs fewer disks stands first, since
// ShowTypes falls back to the first entry.
struct RaidType {
  RaidLevel level;
  StringId text;
  ui::ImageId picture;
};

// Of each function. The first needs no more disks than the storage page demands.
constexpr RaidType kBackupTypes[] = {{RaidLevel::Raid1, strings::RaidType1, art::Raid1},
                                     {RaidLevel::Raid10, strings::RaidType10, art::Raid10}};
constexpr RaidType kSpeedTypes[] = {{RaidLevel::Raid0, strings::RaidType0, art::Raid0},
                                    {RaidLevel::Raid5, strings::RaidType5, art::Raid5}};

// The order of the tests sets what is reported. Free disks come before volumes, so a system with
// both reads as disks found. Disks in use is said only when no free disk of the chosen mode is
// left and a volume exists.
StringId SummariseDisks(bool has_driver, bool has_disks, bool has_volumes) {
  if (!has_driver) return strings::RaidNoDriver;
  if (has_disks) return strings::RaidDisksFound;
  return has_volumes ? strings::RaidDisksInUse : strings::RaidNoDisks;
}

}  // namespace

void RaidPages::ShowFirstPage() {
  // Reads the stored variable, so a mode that was changed in setup but not yet saved does not
  // count.
  const Result<SetupVariable> stored = ReadVariablePrefix<SetupVariable>(IdOf<SetupVariable>());
  // The stored mode alone is not enough: the driver must also be there with its store cached.
  // Otherwise the enable page is shown.
  const bool enabled = stored && stored->sata_mode == SataMode::Raid && RaidDriver::Connect();
  enabled ? ShowPortSelection() : ShowEnablePage();
}

void RaidPages::ShowEnablePage() {
  frame_.ShowStep({.titles = kStepTitles,
                   .place = kEnable,
                   .heading = strings::RaidEnableHeading,
                   .question = strings::RaidEnableQuestion,
                   .next = [this] { EnableRaidMode(); },
                   .next_text = strings::Yes},
                  [this](PageNode& page) {
                    setup::BuildLayout(page, kEnableLayout);
                    frame_.AddNote(strings::RaidModeWarning);
                  });
}

// Has no way back, since the page before it ends in a reset. It is public because the wizard
// resumes here after that reset.
void RaidPages::ShowPortSelection() {
  frame_.ShowStep({.titles = kStepTitles,
                   .place = kPorts,
                   .heading = strings::RaidPortStep,
                   .question = strings::RaidPortQuestion,
                   .next = [this] { ShowStorageConfiguration(); }},
                  [this](PageNode&) {
                    RaidPortMode& mode = choices_.mode;
                    frame_.AddChoices({
                        ChoiceOf(mode, RaidPortMode::Pcie, strings::RaidPcieMode, art::PcieDrive),
                        ChoiceOf(mode, RaidPortMode::Sata, strings::RaidSataMode, art::SataDrive),
                    });
                    frame_.AddNote(strings::RaidModeWarning);
                  });
}

void RaidPages::ShowStorageConfiguration() {
  // Connects and lists anew on each visit, so a changed mode is taken into account. Without a
  // driver the list is empty, which also keeps Next off.
  const Result<RaidDriver> driver = RaidDriver::Connect();
  disks_ = driver ? driver->ListAvailableDisks(choices_.mode) : std::vector<RaidDisk>();
  const bool has_volumes = driver && driver->HasVolumes();

  WizardStep step{
      .titles = kStepTitles,
      .place = kStorage,
      .heading = strings::RaidStorageStep,
      .question = SummariseDisks(static_cast<bool>(driver), !disks_.empty(), has_volumes),
      .back = [this] { ShowPortSelection(); },
      .next = [this] { ShowFunctions(); },
      .next_enabled = [enough = CountEligiblePorts() >=
                                FewestDisksOf(RaidLevel::Raid0)] { return enough; }};
  // Keeps a copy of the driver object, because the local result is gone by the time the button is
  // pressed. It can be dereferenced here, as has_volumes is true only with a driver.
  if (has_volumes) step.show_volumes = [driver = *driver] { ShowRaidVolumes(driver); };
  frame_.ShowStep(std::move(step), [this](PageNode& page) {
    BuildRaidDiskList(page.Append(setup::theme::kGroup, {0, WizardFrame::kContentTop,
                                                         WizardFrame::kPageWidth, kDiskListHeight}),
                      disks_, DiskMark::Check);
  });
}

void RaidPages::ShowFunctions() {
  frame_.ShowStep(
      {.titles = kStepTitles,
       .place = kFunction,
       .heading = strings::RaidFunctionHeading,
       .question = strings::RaidFunctionQuestion,
       .back = [this] { ShowStorageConfiguration(); },
       .next = [this] { ShowTypes(); }},
      [this](PageNode&) {
        StorageFunction& function = choices_.function;
        frame_.AddChoices({
            ChoiceOf(function, StorageFunction::EasyBackup, strings::RaidBackup, art::EasyBackup),
            ChoiceOf(function, StorageFunction::SuperSpeed, strings::RaidSpeed, art::SuperSpeed),
        });
      });
}

// Offers the two types of the chosen function, the larger one enabled only when enough disks are
// listed. Three disks allow RAID 5, but leave RAID 10, which needs four, disabled.
void RaidPages::ShowTypes() {
  const auto& types = choices_.function == StorageFunction::SuperSpeed ? kSpeedTypes : kBackupTypes;
  const RaidType& small = types[0];
  const RaidType& large = types[1];
  const bool large_fits = CountEligiblePorts() >= FewestDisksOf(large.level);
  // Never a type that this page does not offer.
  RaidLevel& level = choices_.level;
  // The level may stem from an earlier visit with another function or more disks. RAID 5 chosen
  // with three disks becomes RAID 0 once only two are listed. This writes into choices_, from
  // which CreateVolume takes the level.
  if (level != large.level || !large_fits) level = small.level;

  frame_.ShowStep({.titles = kStepTitles,
                   .place = kType,
                   .heading = strings::RaidFunctionHeading,
                   .question = strings::RaidTypeQuestion,
                   .back = [this] { ShowFunctions(); },
                   .next = [this] { CreateVolume(); }},
                  [&](PageNode&) {
                    frame_.AddChoices({
                        ChoiceOf(level, small.level, small.text, small.picture),
                        ChoiceOf(level, large.level, large.text, large.picture, large_fits),
                    });
                  });
}

// The board changes the controller's mode when it finds the flag, and setup then resumes the
// wizard.
void RaidPages::EnableRaidMode() {
  // Declining leaves the enable page as it is, with nothing written.
  if (!setup::ShowMessageBoxIds(strings::RaidTitle, strings::RaidEnableConfirmation,
                                MessageBoxButtons::OkCancel)) {
    return;
  }
  constexpr uint8_t kResume = 1;
  // The flag is written before the save, because SaveAndReset may not come back. If it cannot be
  // written, no reset follows, as the board would not know to change the mode.
  if (IsError(WriteVariable(kWizardRaidFlag, kStoredBootVariable, AsBytes(kResume)))) {
    return setup::ShowError(strings::SaveFailedMessage);
  }
  // Coming back with false means that no reset took place. The flag is then removed, or a later
  // boot would change the mode without the user having gone through with it.
  if (!setup::SaveAndReset()) DeleteVariableIfPossible(kWizardRaidFlag);
}

// Of four listed disks, RAID 0 takes all, RAID 5 the first three and RAID 1 the first two. The
// span looks into disks_, so it holds only until the storage page lists them again.
std::span<const RaidDisk> RaidPages::SelectPortsOfMode(RaidLevel level) const {
  const size_t count = level == RaidLevel::Raid0 ? disks_.size() : FewestDisksOf(level);
  // The count is capped because first() must not be given more than the span holds.
  return std::span(disks_).first(std::min(count, disks_.size()));
}

void RaidPages::CreateVolume() {
  const RaidLevel level = choices_.level;
  const std::span<const RaidDisk> members = SelectPortsOfMode(level);
  // Both warnings name the same disks that are later handed to the driver, and refusing either one
  // ends here, before the driver is called.
  if (!ConfirmRaidCreation(strings::RaidFirstWarning, members) ||
      !ConfirmRaidCreation(strings::RaidSecondWarning, members)) {
    return;
  }

  // Connects again rather than keeping a driver from the storage page, so its absence is noticed
  // now. Either failure is reported and leaves the user on the type page.
  const Result<RaidDriver> driver = RaidDriver::Connect();
  if (!driver) return setup::ShowError(strings::RaidNoDriver);
  const Result<RaidVolume> volume = driver->CreateVolume(level, members);
  if (!volume) return setup::ShowError(strings::RaidNotCreated);

  // The result is shown before the reset, which follows only when a volume was created.
  ShowRaidResult(*volume);
  setup::ShowMessageBoxIds(strings::RaidTitle, strings::RaidCompleted);
  setup::LeaveAndReset();
}

}  // namespace tools
