#include "tools/wizards/tuning_wizard.h"

#include "platform/singleton.h"
#include "strings/wizards.h"
#include "tools/wizards/oc_steps.h"
#include "tools/wizards/raid_pages.h"

namespace tools {
namespace {

enum class WizardTab { Oc, Raid };

// What the wizard remembers between visits, for as long as the driver runs; the wizard itself is
// made afresh each time that it opens.
struct WizardMemory {
  OcChoices oc;
  RaidChoices raid;
  // A boot that resumed the RAID wizard opens it on that tab every time.
  bool raid_resumed = false;
};

WizardMemory& Memory() { return Singleton<WizardMemory>(); }

class TuningWizard : public WizardFrame {
 public:
  explicit TuningWizard(WizardMemory& memory) : memory_(memory) {
    AddWizardTab(strings::OcTab, WizardTab::Oc);
    if (IsResumed() || RaidDriver::IsPresent()) AddWizardTab(strings::RaidTitle, WizardTab::Raid);
  }

  void Start() {
    Show();
    SelectWizardTab(IsResumed() ? WizardTab::Raid : WizardTab::Oc);
  }

 private:
  bool IsResumed() const { return memory_.raid_resumed; }

  void AddWizardTab(StringId text, WizardTab tab) {
    AddTab(
        text, [this, tab] { return tab_ == tab; }, [this, tab] { SelectWizardTab(tab); });
  }

  void SelectWizardTab(WizardTab tab) {
    tab_ = tab;
    if (tab == WizardTab::Oc) return oc_steps_.ShowOverview();
    IsResumed() ? raid_pages_.ShowPortSelection() : raid_pages_.ShowFirstPage();
  }

  WizardMemory& memory_;
  WizardTab tab_ = WizardTab::Oc;
  OcSteps oc_steps_{*this, memory_.oc};
  RaidPages raid_pages_{*this, memory_.raid};
};

}  // namespace

void OpenTuningWizard() { MakeRef<TuningWizard>(Memory())->Start(); }

void ResumeRaidWizard() {
  Memory().raid_resumed = true;
  OpenTuningWizard();
}

}  // namespace tools
