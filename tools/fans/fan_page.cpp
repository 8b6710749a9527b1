/*
 * Shows one fan at a time and lets the user pick its drive, its profile and a manual curve. The
 * record from GetFanRecord is the applied state, while the chart holds a copy that may carry edits
 * not yet applied. LoadChart copies the record into the chart; ApplyCurrentFan takes the chart's
 * points and fan-off state, passes them to ApplyFanTuning and then redraws from the record through
 * ShowRecord. Handlers that put another record in use must therefore reload the chart before they
 * apply anything. The records have to be loaded before the page is built, because its constructor
 * already draws from them.
 */
#include "tools/fans/fan_page.h"

#include "engine/core/strings/hii_strings.h"
#include "platform/format.h"
#include "platform/rescale.h"
#include "setup/board/board_info.h"
#include "setup/frame/main_screen.h"
#include "setup/popups/message_box.h"
#include "setup/screens/screen_stack.h"
#include "setup/theme.h"
#include "setup/tree/tooltip.h"
#include "strings/fans.h"
#include "strings/setup.h"
#include "tools/fans/fan_curves.h"
#include "tools/fans/fan_plot.h"
#include "ui/runtime/display/screen.h"
#include "ui/widgets/charts/fan_chart_item.h"
#include "ui/widgets/container_theme.h"
#include "ui/widgets/containers/item_row_container.h"
#include "ui/widgets/controls/toggle_item.h"

namespace tools {
namespace {

using namespace setup;
using ui::Alignment;
using ui::Attribute;
using ui::ChangeEvent;
using ui::ChangeKind;
using ui::ItemType;

struct FanInfo {
  FanType type;
  StringId name;
  // The board text that ShowReadings shows as this fan's live speed.
  BoardText speed;
};

// The position here is the value of `fan_` and also the row of the fan's button and mark, so a new
// fan needs a taller kFanList as well.
constexpr FanInfo kFans[] = {{FanType::Cpu, strings::FanPageCpu, BoardText::CpuFan},
                             {FanType::Chassis1, strings::FanPageChassis1, BoardText::ChassisFan1},
                             {FanType::Chassis2, strings::FanPageChassis2, BoardText::ChassisFan2}};

struct Preset {
  FanCurveProfile profile;
  StringId name;
};

// The order gives the buttons their places and their child indices in kPresetBar. CurrentPreset
// searches this table for the record's profile and relies on finding it, so a profile that a
// record can hold must have an entry.
constexpr Preset kPresets[] = {{FanCurveProfile::Standard, strings::FanStandard},
                               {FanCurveProfile::Silent, strings::FanSilent},
                               {FanCurveProfile::Turbo, strings::FanTurbo},
                               {FanCurveProfile::FullSpeed, strings::FanFullSpeed},
                               {FanCurveProfile::Manual, strings::FanManual}};

enum Key : NodeKey {
  kPage = 1,
  kListCard,
  kListActive,
  kOptimize,
  kFanList,
  kFanMark,
  kCurveCard,
  kCurveActive,
  kFanName,
  kDriveSwitch,
  kChart,
  kPresetBar,
  kPresetMark,
  kFanOffToggle,
  kFanOffLabel,
  kUndo,
  kApply,
  kExit,
  kLiveTemperature,
  kLiveSpeed,
};

constexpr Box kFanButtonBox{0, 0, 200, 56};
constexpr Box kFanIconBox{18, 12, 31, 31};
// A button of 56 and a gap of 8. Three fans take 2 * 64 + 56 = 184, the height of kFanList in the
// layout.
constexpr int kFanPitch = 64;
// In the coordinates of the page, not of the list, because the mark is a child of kPage: the list
// starts at y 80, and 80 + (56 - 32) / 2 = 92 centres the mark on the first button.
constexpr Box kFirstFanMark{28, 92, 3, 32};
constexpr Box kPresetBox{0, 0, 138, 44};
// A button of 138 and a gap of 8; five presets take 4 * 146 + 138 = 722 of the bar's 724.
constexpr int kPresetPitch = 146;
// Centred under the first button, 273 + (138 - 58) / 2 = 313, with its lower edge on that of the
// bar, 489 + 3 = 448 + 44. It must move along with kPresetBar.
constexpr Box kFirstPresetMark{313, 489, 58, 3};

constexpr int kReadingMilliseconds = 1000;

constexpr gfx::Point kChartOrigin{128, 108};
// In screen pixels, unlike the boxes above: BesidePlot adds it to a plot position before
// converting to design pixels.
constexpr int kPlotInset = 10;
constexpr int kFullScale = 100;
constexpr int kScaleStep = 10;
constexpr Box kDegreeLabel{-20, 8, 40, 16};  // From a point on the axis.
// Ends 12 to the left of the axis, and is centred on the height of its mark.
constexpr Box kDutyLabel{-48, -8, 36, 16};
constexpr Box kTemperatureAxisLabel{-ui::kFanPlotSize.x / 2, 28, ui::kFanPlotSize.x, 18};

constexpr Style kFocusRing{.item = ItemType::FocusRing};
constexpr Style kDescription{
    .base = &theme::kBody,
    .attributes = {{Attribute::TextSize, 13}, {Attribute::TextColour, theme::kText}}};
constexpr Style kChoice{.base = &theme::kButton,
                        .attributes = {{Attribute::TextSize, 14},
                                       {Attribute::HotFillColour, theme::kFocusTint},
                                       {Attribute::HoverHotFillColour, theme::kFocusTint},
                                       {Attribute::HotTextColour, theme::kAccent},
                                       {Attribute::HoverHotTextColour, theme::kBrightAccent}}};
// The text starts at 62 to clear the icon, which AddFanButtons places over the button and which
// ends at 18 + 31 = 49.
constexpr Style kFanButton{
    .base = &kChoice,
    .attributes = {{Attribute::TextAlignment, Alignment::None}, {Attribute::TextX, 62}}};
constexpr Style kPresetRow{.item = ItemType::ItemRow,
                           .attributes = {{Attribute::RowMode, ui::RowMode::Cycle}}};
// OpenPresetsToFocus can leave every preset but the current one unfocusable, so the buttons are
// also asked to report in that state; their OnActivate handler then applies the choice and moves
// the focus.
constexpr Style kPresetButton{
    .base = &kChoice,
    .attributes = {{Attribute::Pinned, true}, {Attribute::ReportWhenUnfocusable, true}}};
constexpr Style kDriveStyle{.base = &theme::kSwitch, .toolkit = theme::kFanModeSwitchStyle};
constexpr Style kChartStyle{.item = ItemType::FanChart, .toolkit = theme::kFanChartStyle};
constexpr Style kPointStyle{.item = ItemType::Button, .toolkit = theme::kChartPointStyle};
constexpr Style kCentredCaption{.base = &theme::kCaption,
                                .attributes = {{Attribute::TextAlignment, Alignment::Centre}}};
constexpr Style kLiveFigure{.base = &theme::kFigure, .attributes = {{Attribute::TextSize, 24}}};
constexpr Style kRightCaption{.base = &theme::kCaption,
                              .attributes = {{Attribute::TextAlignment, Alignment::End}}};

// clang-format off
constexpr LayoutRow kLayout[] = {
    {kUnnamed,      kRoot,      kDescription,      {20, 50, 984, 28},   strings::FanPageDescription},
    {kPage,         kRoot,      kFocusRing,        {0, 100, 1024, 656}},

    {kListCard,     kPage,      theme::kCard,      {12, 0, 232, 656}},
    {kListActive,   kListCard,  theme::kAccentBar, {16, 0, 200, 2}},
    {kUnnamed,      kListCard,  theme::kRule,      {1, 64, 230, 1}},
    {kUnnamed,      kListCard,  theme::kRule,      {1, 280, 230, 1}},
    {kUnnamed,      kListCard,  theme::kCaption,   {16, 298, 200, 18},  strings::FanLiveTemperature},
    {kLiveTemperature, kListCard, kLiveFigure,     {16, 318, 200, 34}},
    {kUnnamed,      kListCard,  theme::kCaption,   {16, 366, 200, 18},  strings::FanLiveSpeed},
    {kLiveSpeed,    kListCard,  kLiveFigure,       {16, 386, 200, 34}},

    {kCurveCard,    kPage,      theme::kCard,      {256, 0, 756, 656}},
    {kCurveActive,  kCurveCard, theme::kAccentBar, {16, 0, 724, 2}},
    {kFanName,      kCurveCard, theme::kTitle,     {17, 0, 400, 64}},
    {kUnnamed,      kCurveCard, theme::kRule,      {1, 64, 754, 1}},
    {kUnnamed,      kCurveCard, theme::kCaption,   {100, 84, 300, 18},  strings::FanDutyAxis},
    {kChart,        kCurveCard, kChartStyle,       {kChartOrigin.x, kChartOrigin.y}},
    {kUnnamed,      kCurveCard, theme::kRule,      {1, 588, 754, 1}},

    // The controls lie over the cards and not in them, so that Tab stops at each.
    {kOptimize,     kPage,      theme::kButton,    {28, 15, 200},       strings::FanOptimizeAll},
    {kFanList,      kPage,      theme::kGroup,     {28, 80, 200, 184}},
    {kFanMark,      kPage,      theme::kAccentBar, kFirstFanMark},
    {kDriveSwitch,  kPage,      kDriveStyle,       {883, 18}},
    {kPresetBar,    kPage,      kPresetRow,        {273, 448, 724, 44}},
    {kPresetMark,   kPage,      theme::kAccentBar, kFirstPresetMark},
    {kFanOffToggle, kPage,      theme::kToggle,    {273, 524}},
    {kFanOffLabel,  kPage,      theme::kBody,      {301, 519, 400, 28}, strings::FanOff},
    {kUndo,         kPage,      theme::kButton,    {565, 605, 138},     strings::FanUndo},
    {kApply,        kPage,      theme::kButton,    {711, 605, 138},     strings::FanApply},
    {kExit,         kPage,      theme::kButton,    {857, 605, 138},     strings::FanExit},
};
// clang-format on

// The plot keeps its size in pixels on every screen, while its labels are placed in design pixels.
Box BesidePlot(gfx::Point in_plot, Box label) {
  // Rescale turns screen pixels back into design pixels. On a screen twice as wide as the design,
  // a point at x 190 lies 190 + 10 = 200 pixels into the chart, which is 100 in the design, so the
  // label is moved by 128 + 100.
  const Box& design = theme::kWholeScreen;
  label.x +=
      kChartOrigin.x + Rescale(kPlotInset + in_plot.x, ui::ScaleX(design.width), design.width);
  label.y +=
      kChartOrigin.y + Rescale(kPlotInset + in_plot.y, ui::ScaleY(design.height), design.height);
  return label;
}

void AddScales(PageNode& card) {
  card.Append(kCentredCaption,
              BesidePlot({ui::kFanPlotSize.x / 2, ui::kFanPlotSize.y}, kTemperatureAxisLabel))
      .SetText(strings::FanTemperatureAxis);
  for (int mark = 0; mark <= kFullScale; mark += kScaleStep) {
    const Text text = FormatWideString(u"%d", mark);
    const int x = ui::XOfTemperature(mark);
    // Duty grows upwards but y grows downwards, so the mark for 30 sits 70 % of the way down the
    // plot and the one for 100 at its top.
    const int y = Rescale(kFullScale - mark, kFullScale, ui::kFanPlotSize.y);
    card.Append(kCentredCaption, BesidePlot({x, ui::kFanPlotSize.y}, kDegreeLabel)).SetValue(text);
    card.Append(kRightCaption, BesidePlot({0, y}, kDutyLabel)).SetValue(text);
  }
}

Box OfFan(size_t fan, Box first) {
  first.y += fan * kFanPitch;
  return first;
}

// Must use the plot size that LoadChart passes to RecordToChartPoints, or a curve would change
// merely by being read back.
FanCurve CurveOf(const ui::ChartCurve& points) {
  return ChartPointsToFanCurve(points, ui::kFanPlotSize);
}

// Presets and the drive are applied as soon as they are chosen. The manual curve's points and the
// "Fan off" toggle wait in the chart for Apply.
class FanPage : public Screen {
 public:
  FanPage() : Screen(Kind::Page, {}) {
    AddBrandHeader(root(), strings::FanPageTitle);
    BuildLayout(root(), kLayout);
    AddScales(Node(kCurveCard));
    AddFanButtons();
    AddPresetButtons();
    AddChartPoints();
    ConnectControls();
    ApplyTooltipLook();

    // The order matters from here on. The chart's styles are applied again after the refresh, so
    // that their unscaled values are the last ones written, and the record is shown once the chart
    // is set up.
    root().RefreshPageNode();
    UnscaleChart();
    ShowRecord();
    SetFanPageLocked(false);
    root().OnTick(kReadingMilliseconds, [this] { ShowReadings(); });
  }

 private:
  // Looked up again on every call, so the result follows `fan_` and the drive in use. A value
  // needed from the old record must be copied before either of them changes.
  const FanCurveRecord& record() const { return GetFanRecord(kFans[fan_].type); }
  ui::FanChartItem& chart() const { return *Node(kChart).ItemAs<ui::FanChartItem>(); }

  // ---- Building

  void AddFanButtons() {
    for (size_t fan = 0; fan < std::size(kFans); ++fan) {
      Node(kFanList)
          .Append(kFanButton, OfFan(fan, kFanButtonBox))
          .SetText(kFans[fan].name)
          .On(ChangeKind::FocusGained, [this](ChangeEvent&) { SetFanPageLocked(true); })
          .On(ChangeKind::FocusLost, [this](ChangeEvent&) { SetFanPageLocked(false); })
          .On(ChangeKind::Select,
              [this, fan](ChangeEvent& event) { OnFanButton(fan, event.IsClick()); });
      Node(kFanList)
          .Append(theme::kPicture, OfFan(fan, kFanIconBox))
          .SetAttribute(Attribute::Image, art::FastFan);
    }
  }

  void AddPresetButtons() {
    Box box = kPresetBox;
    // The handlers keep a reference to the table entry, which is valid for as long as they are,
    // since kPresets has static storage.
    for (const Preset& preset : kPresets) {
      Node(kPresetBar)
          .Append(kPresetButton, box)
          .SetText(preset.name)
          .On(ChangeKind::FocusGained,
              [this, &preset](ChangeEvent&) {
                // Moving the focus along the bar applies the preset it lands on. The flag that
                // OnHide sets is used up here, so it suppresses one focus event and the next one
                // chooses again.
                if (!std::exchange(preset_covered_, false)) OnPresetSelected(preset.profile);
              })
          .OnActivate([this, &preset] {
            OnPresetSelected(preset.profile);
            // Focusing the button raises FocusGained, but by then the record should hold this
            // profile and OnPresetSelected returns at once.
            FocusPresetButton();
          });
      box.x += kPresetPitch;
    }
    Node(kPresetBar).On(ChangeKind::Help, [this](ChangeEvent& event) {
      // An event without a value opens all the presets to the focus; one with a value leaves just
      // the current preset open.
      OpenPresetsToFocus(event.value.IsEmpty());
    });
  }

  void AddChartPoints() {
    for (size_t i = 0; i < FanCurve::kPoints; ++i) {
      // The points start out closed to the focus; LoadChart opens the inner ones when the profile
      // is manual.
      Node(kChart).Append(kPointStyle).SetFocusable(false);
    }
  }

  void ConnectControls() {
    Node(kOptimize).OnActivate([this] { OnOptimizeAll(); });
    Node(kDriveSwitch).OnNumber([this](uint64_t pwm) {
      // Zero is DC and anything else PWM, matching the value that ShowRecord sets on the switch.
      OnDriveModeSwitch(pwm ? FanDrive::Pwm : FanDrive::Dc);
    });
    // Moving a point changes nothing but the chart, so all there is to do is to enable or disable
    // Undo and Apply.
    Node(kChart).OnActivate([this] { ShowPendingEdits(); });
    Node(kFanOffToggle).OnActivate([this] { OnFanOffToggle(); });
    Node(kUndo).OnActivate([this] { OnUndoFanPage(); });
    Node(kApply).OnActivate([this] { OnApplyFanPage(); });
    Node(kExit).OnActivate([this] { Close(); });
  }

  void UnscaleChart() {
    // Applied directly to the items and not through the page nodes, which keeps the sizes in these
    // styles in screen pixels, as BesidePlot assumes.
    chart().ApplyAttributes(theme::kFanChartStyle);
    for (const Ref<PageNode>& point : Node(kChart).children()) {
      point->item()->ApplyAttributes(theme::kChartPointStyle);
    }
  }

  // ---- What the user does

  // Enter goes on to the fan's preset; after a click the keys stay in the list of fans.
  void OnFanButton(size_t fan, bool clicked) {
    // Has to be set before ShowRecord, since record() depends on it. Edits not applied to the
    // previous fan are lost here, as the chart is loaded afresh.
    fan_ = fan;
    ShowRecord();
    if (!clicked) FocusPresetButton();
  }

  void OnDriveModeSwitch(FanDrive drive) {
    // Copied because record() returns the other drive's record after the switch, and that one has
    // a profile of its own. A fan that runs Silent on DC goes on with Silent on PWM, even if its
    // PWM record said Turbo.
    const FanCurveProfile profile = record().profile;
    ApplyFanCurveSelection(record().type, drive);
    // ApplyCurrentFan reads the manual points and the fan-off state from the chart; without this
    // reload the old drive's values would be passed on for the new drive.
    LoadChart();
    ApplyCurrentFan(profile);
    FocusPresetButton();
  }

  // The focus comes back to the preset in use after every choice, and looking at a fan chooses
  // nothing either: only another profile is applied.
  void OnPresetSelected(FanCurveProfile profile) {
    if (profile == record().profile) return;
    if (profile == FanCurveProfile::Manual) ApplyFanCurveSelection(record().type, record().drive);
    // Done before ApplyCurrentFan reads the points, so that a drag that was never applied is not
    // passed along with the new profile.
    chart().RestorePoints();
    ApplyCurrentFan(profile);
  }

  void OnFanOffToggle() {
    // Flips the chart's copy and leaves the record alone; the difference between the two is what
    // ShowPendingEdits reports.
    chart().SetFanOff(!chart().record().fan_off);
    ShowPendingEdits();
  }

  void OnApplyFanPage() {
    ApplyCurrentFan(record().profile);
    // Applying reloads the chart, which leaves nothing pending and disables the Apply button, so
    // the focus has to move elsewhere. The same holds for Undo below.
    FocusPresetButton();
  }

  void OnUndoFanPage() {
    ShowRecord();
    FocusPresetButton();
  }

  // The calibration changes the lowest duty, so the fan shown is programmed again.
  void OnOptimizeAll() {
    OptimizeAllFans();
    // Brings the manual curve up to the new minimum duty before it is applied, and discards edits
    // made before the calibration.
    LoadChart();
    ApplyCurrentFan(record().profile);
    FocusPresetButton();
  }

  void ApplyCurrentFan(FanCurveProfile profile) {
    // The manual curve comes back from pixels, so it is made of whole degrees and whole percents
    // of duty.
    ApplyFanTuning(record().type, profile, CurveOf(chart().Points()), record().drive,
                   chart().record().fan_off);
    ShowRecord();
  }

  // ---- What the page shows

  // Drops whatever was not applied.
  void LoadChart() {
    const ui::CurveRecord curves = RecordToChartPoints(record(), ui::kFanPlotSize);
    chart().SetRecord(curves);
    // The manual points are loaded whatever the profile, because ManualCurveChanged compares them
    // with the manual curve. Loading the points of a preset here would make an untouched page look
    // edited.
    chart().SetPoints(curves[ui::CurveProfile::Manual]);
    chart().SetMode(curves.profile);
    // The arrows move the inner points of a manual curve, which Tab reaches.
    const auto points = Node(kChart).children();
    for (size_t i = 0; i < points.size(); ++i) {
      // The first and the last point stay out of reach of the keys.
      const bool inner = i != 0 && i + 1 != points.size();
      points[i]->SetFocusable(inner && record().profile == FanCurveProfile::Manual);
    }
  }

  void ShowRecord() {
    // Comes first, because ShowPendingEdits at the end compares the chart with the record. Right
    // after a load the two agree, so Undo and Apply end up disabled.
    LoadChart();
    Node(kFanName).SetText(kFans[fan_].name);
    Node(kDriveSwitch).SetValue(record().drive == FanDrive::Pwm);
    ShowReadings();
    MoveMarks();
    UpdateFanOffControls();
    ShowPendingEdits();
  }

  // The sensors of the board, for the fan shown.
  void ShowReadings() {
    const auto reading = [](BoardText item) {
      // A sensor without a reading shows the "not available" text in place of a number.
      return setup::GetBoardInfoText(item).value_or(engine::GetText(strings::NotAvailable));
    };
    Node(kLiveTemperature).SetValue(reading(BoardText::ProcessorTemperature));
    Node(kLiveSpeed).SetValue(reading(kFans[fan_].speed));
  }

  void MoveMarks() {
    Node(kFanMark).SetBox(OfFan(fan_, kFirstFanMark));
    Box preset_mark = kFirstPresetMark;
    // Turbo has index 2, so its mark goes to x 313 + 2 * 146 = 605.
    preset_mark.x += CurrentPreset() * kPresetPitch;
    Node(kPresetMark).SetBox(preset_mark);
  }

  void UpdateFanOffControls() {
    for (const Key key : {kFanOffToggle, kFanOffLabel}) {
      if (record().offers_fan_off) {
        // ApplyFanTuning ignores the fan-off choice for the other profiles, so the toggle can be
        // used with the manual one alone.
        Node(key).SetEnabled(record().profile == FanCurveProfile::Manual);
      } else {
        Node(key).SetVisible(false);
      }
    }
  }

  // Whether the points were dragged away from the manual curve that the chart keeps.
  bool ManualCurveChanged() const {
    // Compared as curves and not as pixels, so a drag too small to change a whole degree or
    // percent does not count. The chart's own copy is the reference because it is already raised
    // to the minimum duty; the record's curve may lie lower and would look like an edit.
    return CurveOf(chart().Points()) != CurveOf(chart().record()[ui::CurveProfile::Manual]);
  }

  void ShowPendingEdits() {
    const ui::CurveRecord& shown = chart().record();
    const bool pending = ManualCurveChanged() || shown.fan_off != record().fan_off;
    // The toggle shows the chart's state, including a choice that still waits for Apply.
    Node(kFanOffToggle).ItemAs<ui::ToggleItem>()->SetOn(shown.fan_off);
    Node(kUndo).SetEnabled(pending);
    Node(kApply).SetEnabled(pending);
  }

  // While the user is choosing a fan, the controls still show the one chosen before, and still
  // take the pointer: the bars say which side the keys are on.
  void SetFanPageLocked(bool locked) {
    Node(kListActive).SetVisible(locked);
    Node(kCurveActive).SetVisible(!locked);
  }

  // ---- The focus

  size_t CurrentPreset() const {
    // Also the child index in kPresetBar, which holds one button per entry of kPresets, in the
    // same order and with nothing in between.
    size_t index = 0;
    while (kPresets[index].profile != record().profile) ++index;
    return index;
  }

  // Focusing a preset applies it, so from outside the bar only the current one can be reached.
  void OpenPresetsToFocus(bool all) {
    const auto buttons = Node(kPresetBar).children();
    for (size_t i = 0; i < buttons.size(); ++i) {
      buttons[i]->SetFocusable(all || i == CurrentPreset());
    }
  }

  void FocusPresetButton() {
    // The current preset may have changed since OpenPresetsToFocus last ran and its button may
    // still be closed to the focus, so it is opened first.
    Node(kPresetBar).children()[CurrentPreset()]->SetFocusable(true).Focus();
  }

  void FocusByDefault() override { FocusPresetButton(); }

  // The focus that comes back from a popup chooses nothing, or the pending edits would go.
  void OnHide() override { preset_covered_ = Node(kPresetBar).Contains(FocusedNode()); }

  // Index into kFans; the page opens on the processor fan.
  size_t fan_ = 0;
  // Set while a popup covers the page and the focus was in the preset bar; cleared by the next
  // preset that gains the focus.
  bool preset_covered_ = false;
};

}  // namespace

void OpenFanControlPage() {
  // Loaded anew for each opening. Without the settings the page is not built, as it would have no
  // valid records to draw.
  if (!LoadFanCalibration()) return ShowError(strings::FanSettingsMissing);
  Open<FanPage>();
}

}  // namespace tools
