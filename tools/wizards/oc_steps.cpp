/*
 * Leads the user through four pages, from the board's present readings through the use of the PC
 * and its cooler to an estimate of the gain, and then applies the tuning and resets. Each page is
 * put into the shared frame by its own method, and its buttons call the methods of the
 * neighbouring pages. The answers collect in choices_, which outlives the pages. The settings hold
 * them just while a gain is looked up, until Finish stores them, has the driver tune and saves.
 */
#include "tools/wizards/oc_steps.h"

#include "art/wizards.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "platform/format.h"
#include "platform/protocols/tuning_estimate.h"
#include "platform/scope_guard.h"
#include "platform/services.h"
#include "setup/board/board_info.h"
#include "setup/popups/exit_actions.h"
#include "setup/popups/message_box.h"
#include "setup/theme.h"
#include "strings/setup.h"
#include "strings/wizards.h"
#include "ui/widgets/charts/fan_icon_item.h"

namespace tools {
namespace {

using setup::BoardText;
using setup::kRoot;
using setup::kUnnamed;
using setup::LayoutRow;
using setup::PageNode;
using setup::Style;
using ui::Attribute;
namespace theme = setup::theme;

// Goes to the frame as the place beside kStepTitles, so both have to list the steps in the same
// order.
enum Step : size_t { kOverview, kScenario, kCooling, kEstimate };
constexpr StringId kStepTitles[] = {strings::OcOverviewStep, strings::OcScenarioStep,
                                    strings::OcCoolingStep, strings::OcEstimateStep};

// The tick value at which the overview's fan gives way. The handler tests for equality, so this
// has to be a value that the icon does report.
constexpr uint64_t kFanSteps = 30;

// Keys by which the builders find their nodes again. Both layouts use the same keys for the cards
// and texts, which works because each lookup goes through the page that has just been built.
enum Key : setup::NodeKey { kFan = 1, kSummaries, kCpuCard, kDramCard, kCpuText, kDramText };

constexpr Style kFanIcon{.item = ui::ItemType::FanIcon};
constexpr Style kSummary{.base = &theme::kParagraph,
                         .attributes = {{Attribute::TextSize, 16},
                                        {Attribute::TextVerticalAlignment, ui::Alignment::Centre}}};
constexpr Style kGainTitle{.base = &theme::kBody,
                           .attributes = {{Attribute::TextAlignment, ui::Alignment::Centre}}};
constexpr Style kGain{
    .base = &theme::kHeading,
    .attributes = {{Attribute::TextSize, 32}, {Attribute::TextAlignment, ui::Alignment::Centre}}};

// clang-format off
constexpr LayoutRow kOverviewLayout[] = {
    {kFan,       kRoot,      kFanIcon,        {226, 160, 120, 120}},
    {kSummaries, kRoot,      theme::kGroup,   {0, 56, 572, 348}},
    {kCpuCard,   kSummaries, kInsetCard,      {0, 0, 572, 168}},
    {kUnnamed,   kCpuCard,   theme::kPicture, {40, 36, 96, 96}, {}, art::WizardProcessor},
    {kCpuText,   kCpuCard,   kSummary,        {176, 10, 380, 148}},
    {kDramCard,  kSummaries, kInsetCard,      {0, 180, 572, 168}},
    {kUnnamed,   kDramCard,  theme::kPicture, {40, 36, 96, 96}, {}, art::WizardMemory},
    {kDramText,  kDramCard,  kSummary,        {176, 10, 380, 148}},
};

// Two cards side by side: 280, a gap of 12 and 280 again make up 572, the width of the overview's
// group. Positions inside a card count from its corner, so a picture of 96 placed at 92 leaves 92
// on its right as well. The gain texts have keys because ShowEstimate fills them in.
constexpr LayoutRow kEstimateLayout[] = {
    {kCpuCard,   kRoot,      kInsetCard,      {0, 56, 280, 226}},
    {kUnnamed,   kCpuCard,   theme::kPicture, {92, 22, 96, 96}, {}, art::WizardProcessor},
    {kUnnamed,   kCpuCard,   kGainTitle,      {10, 128, 260, 24}, strings::OcCpuPerformance},
    {kCpuText,   kCpuCard,   kGain,           {10, 156, 260, 50}},
    {kDramCard,  kRoot,      kInsetCard,      {292, 56, 280, 226}},
    {kUnnamed,   kDramCard,  theme::kPicture, {92, 22, 96, 96}, {}, art::WizardMemory},
    {kUnnamed,   kDramCard,  kGainTitle,      {10, 128, 260, 24}, strings::OcDramPerformance},
    {kDramText,  kDramCard,  kGain,           {10, 156, 260, 50}},
};
// clang-format on

using Readings = OcChoices::Readings;

// The braces fill Readings by position, so the items must stay in the order of its fields. An item
// that the board cannot give becomes an empty text, and the summary is still shown with the
// others.
Readings TakeReadings() {
  const auto read = [](BoardText item) { return setup::GetBoardInfoText(item).value_or(Text()); };
  return {read(BoardText::ProcessorFrequency), read(BoardText::Ratio), read(BoardText::BaseClock),
          read(BoardText::ProcessorTemperature), read(BoardText::MemorySummary)};
}

// Needs a page on which kOverviewLayout has been built, since the nodes are used as found. The
// four processor readings go into one string, whose text has to take them in this order.
void BuildOcSummaryTexts(PageNode& page, const Readings& readings) {
  page.FindPageNodeById(kCpuText)->SetValue(
      FormatWideString(engine::GetText(strings::OcCpuSummary), readings.frequency, readings.ratio,
                       readings.base_clock, readings.temperature));
  page.FindPageNodeById(kDramText)->SetValue(
      FormatWideString(engine::GetText(strings::OcDramSummary), readings.memory));
}

// The fan turns for a moment, and then gives way to the summaries.
void StartOcOverviewAnimation(PageNode& fan, PageNode& summaries) {
  // The page is built with the fan hidden, so it is shown here. Without a fan icon the function
  // ends before the summaries are hidden, and they stay readable.
  auto* icon = fan.SetVisible(true).ItemAs<ui::FanIconItem>();
  if (!icon) return;
  summaries.SetVisible(false);
  icon->SetFixedImage(art::WizardFan);
  // The node holds the handler, and is alive while its icon reports.
  fan.On(ui::ChangeKind::Tick, [icon, &fan, &summaries](ui::ChangeEvent& event) {
    // Ticks with other values leave the fan turning. At 30 it stops, and the summaries take its
    // place.
    if (event.value.AsNumber() != kFanSteps) return;
    icon->SetSpinning(false);
    fan.SetVisible(false);
    summaries.SetVisible(true);
  });
  // Comes last, so that the handler is in place before the first tick.
  icon->SetSpinning(true);
}

// The tuning driver reads the choices from the settings, which have them only for this moment.
Text DescribeGain(TunedPart part, const OcChoices& choices) {
  SetupVariable* settings = engine::FindCached<SetupVariable>();
  const auto* tuning = LocateProtocol<TuningEstimateProtocol>();
  // Without the settings or the tuning driver there is no estimate to ask for. The page then says
  // so, and the settings are left alone.
  if (!settings || !tuning) return engine::GetText(strings::NotAvailable);
  // Both choices must be in the settings when the estimate is read. The old values return when the
  // function ends, after the text has been formed, so looking at an estimate leaves nothing behind
  // if the user goes back or closes the wizard.
  const ScopedValue scenario(settings->wizard_scenario, static_cast<uint8_t>(choices.scenario));
  const ScopedValue cooler(settings->wizard_cooler, static_cast<uint8_t>(choices.cooler));
  return FormatWideString(engine::GetText(strings::OcGain), tuning->GetTuningEstimate(part));
}

}  // namespace

// The readings are taken on the first visit and kept in choices_, so a later visit shows the same
// figures, without the fan.
void OcSteps::ShowOverview() {
  // Remembered here because the next line fills the readings, after which the same test could no
  // longer start the animation.
  const bool first_time = !choices_.readings;
  if (first_time) choices_.readings = TakeReadings();
  frame_.ShowStep({.titles = kStepTitles,
                   .place = kOverview,
                   .heading = strings::OcOverviewStep,
                   .next = [this] { ShowScenarios(); }},
                  [this](PageNode& page) {
                    setup::BuildLayout(page, kOverviewLayout);
                    BuildOcSummaryTexts(page, *choices_.readings);
                    // The summaries are what a later visit shows at once; only the animation
                    // brings the fan out.
                    page.FindPageNodeById(kFan)->SetVisible(false);
                  });
  // Follows ShowStep, because the two nodes exist only once the page has been built.
  if (first_time) StartOcOverviewAnimation(frame_.Node(kFan), frame_.Node(kSummaries));
}

// Next stays off while the scenario is NotChosen, its first value. The later pages are reached
// through this one, so they have a scenario to work with.
void OcSteps::ShowScenarios() {
  frame_.ShowStep({.titles = kStepTitles,
                   .place = kScenario,
                   .heading = strings::OcScenarioStep,
                   .question = strings::OcScenarioQuestion,
                   .next = [this] { ShowCoolers(); },
                   .next_enabled = [this] { return choices_.scenario != PcScenario::NotChosen; }},
                  [this](PageNode&) {
                    PcScenario& scenario = choices_.scenario;
                    frame_.AddChoices({
                        ChoiceOf(scenario, PcScenario::Daily, strings::OcDaily, art::DailyUse),
                        ChoiceOf(scenario, PcScenario::Gaming, strings::OcGaming, art::GamingUse),
                    });
                  });
}

// Needs no condition for Next, since the cooler starts out as Box, which is one of the four
// choices.
void OcSteps::ShowCoolers() {
  frame_.ShowStep({.titles = kStepTitles,
                   .place = kCooling,
                   .heading = strings::OcCoolingHeading,
                   .question = strings::OcCoolingQuestion,
                   .back = [this] { ShowScenarios(); },
                   .next = [this] { ShowEstimate(); }},
                  [this](PageNode&) {
                    Cooler& cooler = choices_.cooler;
                    frame_.AddChoices({
                        ChoiceOf(cooler, Cooler::Box, strings::OcBoxCooler, art::BoxCooler),
                        ChoiceOf(cooler, Cooler::Tower, strings::OcTowerCooler, art::TowerCooler),
                        ChoiceOf(cooler, Cooler::Water, strings::OcWaterCooler, art::WaterCooler),
                        ChoiceOf(cooler, Cooler::Unknown, strings::OcNotSure, art::UnknownCooler),
                    });
                  });
}

// The gains are asked for whenever the page is built, so going back and choosing another cooler
// brings new figures.
void OcSteps::ShowEstimate() {
  frame_.ShowStep(
      {.titles = kStepTitles,
       .place = kEstimate,
       .heading = strings::OcEstimateHeading,
       .back = [this] { ShowCoolers(); },
       .next = [this] { Finish(); }},
      [this](PageNode& page) {
        setup::BuildLayout(page, kEstimateLayout);
        page.FindPageNodeById(kCpuText)->SetValue(DescribeGain(TunedPart::Processor, choices_));
        page.FindPageNodeById(kDramText)->SetValue(DescribeGain(TunedPart::Memory, choices_));
        frame_.AddNote(strings::OcWarning);
      });
}

// Declining the notice closes the wizard with the settings as they were. After consent the choices
// stay in the settings, unlike in DescribeGain.
void OcSteps::Finish() {
  if (!setup::ShowMessageBoxIds(strings::OcNoticeTitle, strings::OcNotice,
                                MessageBoxButtons::OkCancel)) {
    return frame_.Close();
  }
  SetupVariable* settings = engine::FindCached<SetupVariable>();
  if (!settings) return;
  // The driver takes the choices from the settings, so both are stored before ApplyTuning, and the
  // tuning is applied before everything is saved and the machine resets.
  settings->wizard_scenario = static_cast<uint8_t>(choices_.scenario);
  settings->wizard_cooler = static_cast<uint8_t>(choices_.cooler);

  const auto* tuning = LocateProtocol<TuningEstimateProtocol>();
  if (!tuning) return;
  tuning->ApplyTuning();
  setup::SaveAndReset();
}

}  // namespace tools
