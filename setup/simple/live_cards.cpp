/*
 * Shows temperatures, voltage and fans on cards and keeps them current. The Add methods build the
 * cards and record in readings_ which nodes belong to which sensor; Start, CycleInfoPanelText and
 * Stop then work through these records. A round over readings_ ends in FinishRound, which sets the
 * fan icons by the speeds last read and adds a sample to the temperature graph. The temperature
 * and fan cards must be added before Start, which uses both graphs without a null check.
 */
#include "setup/simple/live_cards.h"

#include <algorithm>

#include "art/setup.h"
#include "art/simple_page.h"
#include "setup/screens/tool_pages_port.h"
#include "setup/simple/card.h"
#include "setup/theme.h"
#include "strings/setup.h"
#include "strings/simple_page.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/text/ui_fonts.h"
#include "ui/widgets/charts/fan_icon_item.h"
#include "ui/widgets/charts/graph_item.h"
#include "ui/widgets/container_theme.h"

namespace setup {
namespace {

using ui::Alignment;
using ui::Attribute;

// The cards share these keys, and kValue and kIcon recur in each fan cell. A node must therefore
// be looked up from its own card or cell, not from the page.
enum Key : NodeKey { kValue = 1, kSecondValue, kGraph, kIcon, kName, kFanControl };

constexpr int kSlowFanLimit = 1000;  // RPM.
// Both the range given to the history graph and the limit to which samples are clamped, so the two
// cannot drift apart.
constexpr uint16_t kHottestPlotted = 100;

constexpr ui::GraphOptions kHistory{ui::GraphMode::Area, kHottestPlotted};
constexpr ui::GraphOptions kCurve{ui::GraphMode::Curve};

constexpr Style kLargeFigure{
    .base = &theme::kBody,
    .attributes = {{Attribute::TextSize, 26}, {Attribute::Font, ui::kLightFont}}};
constexpr Style kHistoryGraph{.item = ui::ItemType::Graph,
                              .attributes = {{Attribute::GraphOptions, &kHistory}}};
constexpr Style kCurveGraph{.item = ui::ItemType::Graph,
                            .attributes = {{Attribute::GraphOptions, &kCurve}}};
constexpr Style kFanIcon{.item = ui::ItemType::FanIcon, .toolkit = theme::kFanIconStyle};
constexpr Style kScale{.base = &kCentredCaption, .attributes = {{Attribute::TextSize, 11}}};
constexpr Style kDutyScale{.base = &kScale,
                           .attributes = {{Attribute::TextAlignment, Alignment::End}}};

constexpr Box kHistoryPlot{14, 72, 176, 70};
// The grid, the curve, the scales and the plot size passed to ReadCpuFanCurves all derive from
// this box, so it can be moved or resized here alone.
constexpr Box kCurvePlot{404, 56, 290, 132};

// clang-format off
constexpr LayoutRow kTemperatureLayout[] = {
    {kValue,       kRoot, kLargeFigure,    {14, 34, 176, 36}, strings::NotAvailable},
    {kUnnamed,     kRoot, theme::kPicture, kHistoryPlot, {}, art::TemperatureGrid},
    {kGraph,       kRoot, kHistoryGraph,   kHistoryPlot},
};

// Two readings, each headed as a card is.
constexpr LayoutRow kVoltageLayout[] = {
    {kUnnamed,     kRoot, theme::kPicture, {14, 13, 18, 18}, {}, art::VoltageIcon},
    {kUnnamed,     kRoot, theme::kHeading, {36, 10, 182, 24}, strings::CpuVoltageTitle},
    {kValue,       kRoot, kLargeFigure,    {14, 34, 196, 36}, strings::NotAvailable},
    {kUnnamed,     kRoot, theme::kRule,    {1, 78, 222, 1}},
    {kUnnamed,     kRoot, theme::kPicture, {14, 91, 18, 18}, {}, art::BoardTemperatureIcon},
    {kUnnamed,     kRoot, theme::kHeading, {36, 88, 182, 24}, strings::BoardTemperatureTitle},
    {kSecondValue, kRoot, kLargeFigure,    {14, 110, 196, 36}, strings::NotAvailable},
};

constexpr LayoutRow kFanLayout[] = {
    {kUnnamed,     kRoot, theme::kRule,    {355, 14, 1, 186}},
    {kUnnamed,     kRoot, theme::kFigure,  {372, 10, 160, 24}, strings::CpuFanName},
    {kFanControl,  kRoot, kSmallButton,    {548, 10, 150, 26}, strings::OpenFanControlButton},
    {kUnnamed,     kRoot, theme::kPicture, kCurvePlot, {}, art::FanCurveGrid},
    {kGraph,       kRoot, kCurveGraph,     {kCurvePlot.x, kCurvePlot.y, kCurvePlot.width, kCurvePlot.height + 1}},
};
// clang-format on

struct Fan {
  BoardText item;
  StringId name;
};

// The order here is the order of the cells on the card, row by row, and also the order in which
// the fans are read.
constexpr Fan kFans[] = {{BoardText::CpuFan, strings::CpuFanName},
                         {BoardText::ChassisFan1, strings::ChassisFan1Name},
                         {BoardText::ChassisFan2, strings::ChassisFan2Name},
                         {BoardText::CpuOptionalFan, strings::CpuOptionalFanName},
                         {BoardText::PumpFan, strings::WaterPumpName},
                         {BoardText::ExtraFan, strings::AioPumpName}};

void AddScales(PageNode& card) {
  constexpr const char16_t* kDuties[] = {u"100%", u"50", u"0"};
  constexpr const char16_t* kDegrees[] = {u"0", u"50", u"100°C"};
  constexpr int kWidth = 36;
  constexpr int kHeight = 16;
  const auto& [x, y, width, height] = kCurvePlot;
  // Each pass labels one point on both axes: start, middle and end. For the plot at 404, 56 with
  // size 290 by 132, the duty labels are centred on y = 56, 122 and 188, and the degree labels on
  // x = 404, 546 and 688.
  for (int half = 0; half <= 2; ++half) {
    card.Append(kDutyScale, {x - kWidth - 5, y + half * height / 2 - kHeight / 2, kWidth, kHeight})
        .SetValue(kDuties[half]);
    card.Append(kScale, {x + half * (width - 6) / 2 - kWidth / 2, y + height + 3, kWidth, kHeight})
        .SetValue(kDegrees[half]);
  }
}

uint16_t ReadTemperatureSample() {
  // Clamped while still a wide signed number: a negative reading would otherwise wrap to a large
  // sample when narrowed to 16 bits.
  return std::clamp<int64_t>(GetBoardDataItem(BoardData::ProcessorTemperature), 0, kHottestPlotted);
}

}  // namespace

void LiveCards::AddTemperatureCard(PageNode& parent, Box box) {
  const auto card = MakeRef<Card>(box, art::TemperatureIcon, strings::CpuTemperatureTitle,
                                  box.width - 3 * Card::kPadding, kTemperatureLayout);
  parent.AppendChildNode(card);
  // Kept out of readings_, so the temperature text takes no turn in the cycle. FinishRound updates
  // it together with the graph.
  temperature_ = {BoardText::ProcessorTemperature, &card->Node(kValue)};
  temperature_graph_ = &card->Node(kGraph);
}

void LiveCards::AddVoltageCard(PageNode& parent, Box box) {
  PageNode& card = parent.Append(theme::kCard, box);
  BuildLayout(card, kVoltageLayout);
  // No fan icon is given, so TurnFan returns at once for these two readings.
  readings_.push_back({BoardText::CoreVoltage, card.FindPageNodeById(kValue)});
  readings_.push_back({BoardText::BoardTemperature, card.FindPageNodeById(kSecondValue)});
}

void LiveCards::AddFanCard(PageNode& parent, Box box) {
  constexpr Box kCell{Card::kPadding, 46, 168, 54};
  constexpr LayoutRow kCellLayout[] = {
      {kIcon, kRoot, kFanIcon, {0, 6}},
      {kName, kRoot, theme::kCaption, {42, 2, 120, 17}},
      {kValue, kRoot, theme::kFigure, {42, 19, 120, 22}, strings::NotAvailable},
  };
  const auto card =
      MakeRef<Card>(box, art::FanControlIcon, strings::FanProfileTitle, box.width / 3, kFanLayout);
  parent.AppendChildNode(card);
  card->Node(kFanControl).OnActivate([] { ToolPages().OpenFanControlPage(); });
  fan_graph_ = &card->Node(kGraph);
  AddScales(*card);

  for (int place = 0; const Fan& fan : kFans) {
    // Two cells to a row: place 3 is column 1, row 1, and so begins at x = 14 + 168 = 182 and y =
    // 46 + 54 = 100.
    PageNode& cell = card->Append(
        theme::kGroup, {kCell.x + place % 2 * kCell.width, kCell.y + place / 2 * kCell.height,
                        kCell.width, kCell.height});
    ++place;
    BuildLayout(cell, kCellLayout);
    cell.FindPageNodeById(kName)->SetText(fan.name);
    // The reading keeps plain pointers into the card, so the cell must stay in the tree for as
    // long as the readings are used.
    readings_.push_back({fan.item, cell.FindPageNodeById(kValue), cell.FindPageNodeById(kIcon)});
  }
}

void LiveCards::Start() {
  // The history begins level, rather than with a leap from zero.
  if (!std::exchange(has_history_, true)) {
    auto& graph = *temperature_graph_->ItemAs<ui::GraphItem>();
    const uint16_t sample = ReadTemperatureSample();
    // One sample for each unit of the view's width, which fills the plot from edge to edge.
    for (int x = 0; x < graph.view().width(); ++x) graph.PushSample(sample);
  }
  RefreshFanProfileGraph();
  // All readings are taken before FinishRound, because the icons are set from the speeds that
  // Update stores. next_ is left alone, so after a stop the cycle goes on from where it was.
  for (Reading& reading : readings_) reading.Update();
  FinishRound();
}

void LiveCards::Stop() {
  for (const Reading& reading : readings_) reading.TurnFan(false);
}

void LiveCards::CycleInfoPanelText() {
  // Needs at least one reading, for the index as well as for the remainder below. With the voltage
  // and fan cards added there are eight, so the eighth call brings next_ back to 0 and finishes
  // the round.
  readings_[next_].Update();
  next_ = (next_ + 1) % readings_.size();
  if (next_ == 0) FinishRound();
}

void LiveCards::FinishRound() {
  for (const Reading& reading : readings_) reading.TurnFan(true);
  temperature_graph_->ItemAs<ui::GraphItem>()->PushSample(ReadTemperatureSample());
  temperature_.Update();
}

void LiveCards::RefreshFanProfileGraph() {
  ui::CurveRecord curves;
  // The plot box is in layout units, but the curves are wanted in pixels, hence the scaling.
  ToolPages().ReadCpuFanCurves({ui::ScaleX(kCurvePlot.width), ui::ScaleY(kCurvePlot.height)},
                               curves);
  fan_graph_->ItemAs<ui::GraphItem>()->SetCurveRecord(curves);
}

void LiveCards::Reading::Update() {
  // When the board gives no text, the node keeps what it showed before: the placeholder from the
  // layout or the last good value.
  if (std::optional<Text> value = GetBoardInfoText(item, &fan_speed)) {
    text->SetValue(std::move(*value));
  }
}

void LiveCards::Reading::TurnFan(bool turning) const {
  auto* icon = fan_icon ? fan_icon->ItemAs<ui::FanIconItem>() : nullptr;
  if (!icon) return;
  // These two readings get the pump picture whatever their speed, and are never set spinning.
  if (item == BoardText::PumpFan || item == BoardText::ExtraFan) {
    return icon->SetAlternativeImage(art::Pump);
  }
  // The stopped picture replaces the icon's own at speed 0; kNoImageId takes the replacement away
  // again.
  icon->SetAlternativeImage(fan_speed == 0 ? art::StoppedFan : ui::kNoImageId);
  // A fan at 999 is shown as slow, one at 1000 as fast.
  icon->SetMode(fan_speed < kSlowFanLimit ? ui::FanIconMode::Slow : ui::FanIconMode::Fast);
  // Stop passes false here, which halts the motion but leaves picture and mode as the last speed
  // set them.
  icon->SetSpinning(turning && fan_speed != 0);
}

}  // namespace setup
