#include "tools/wizards/tuning_wizard.h"

#include "platform/singleton.h"
#include "strings/wizards.h"
#include "tools/wizards/oc_steps.h"
#include "tools/wizards/raid_pages.h"

namespace tools {
namespace {

enum class WizardTab { Oc, Raid };

// A boot that resumed the RAID wizard opens it on that tab every time.
struct WizardStart {
  bool resumed = false;
};

class TuningWizard : public WizardFrame {
 public:
  TuningWizard() {
    AddWizardTab(strings::OcTab, WizardTab::Oc);
    if (IsResumed() || RaidDriver::IsPresent()) AddWizardTab(strings::RaidTitle, WizardTab::Raid);
  }

  void Start() {
    Show();
    SelectWizardTab(IsResumed() ? WizardTab::Raid : WizardTab::Oc);
  }

 private:
  static bool IsResumed() { return Singleton<WizardStart>().resumed; }

  void AddWizardTab(StringId text, WizardTab tab) {
    AddTab(
        text, [this, tab] { return tab_ == tab; }, [this, tab] { SelectWizardTab(tab); });
  }

  void SelectWizardTab(WizardTab tab) {
    tab_ = tab;
    if (tab == WizardTab::Oc) return oc_steps_.ShowOverview();
    IsResumed() ? raid_pages_.ShowPortSelection() : raid_pages_.ShowFirstPage();
  }

  WizardTab tab_ = WizardTab::Oc;
  OcSteps oc_steps_{*this};
  RaidPages raid_pages_{*this};
};

}  // namespace

void OpenTuningWizard() { MakeRef<TuningWizard>()->Start(); }

void ResumeRaidWizard() {
  Singleton<WizardStart>().resumed = true;
  OpenTuningWizard();
}

}  // namespace tools
