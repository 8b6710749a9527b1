#include "setup/frame/monitor_panel.h"

#include <span>

#include "art/setup.h"
#include "engine/core/strings/hii_strings.h"
#include "setup/board/board_info.h"
#include "setup/entry/filtered_pointer.h"
#include "setup/theme.h"
#include "setup/tree/layout.h"
#include "strings/setup.h"

namespace setup {
namespace {

// The sensors are slow, so each tick reads only one.
constexpr int kTickMilliseconds = 200;

constexpr int kPadding = 14;
constexpr int kInnerWidth = kMonitorPanelWidth - 2 * kPadding;
constexpr int kColumnGap = 4;
constexpr int kHeaderHeight = 44;
constexpr int kGroupTitleHeight = 38;
constexpr int kLabelHeight = 17;
constexpr int kLineHeight = 52;

struct Entry {
  StringId label;
  BoardText reading;
};

struct Group {
  StringId title;
  std::initializer_list<Entry> entries;
};

constexpr Group kGroups[] = {
    {strings::MonitorCpu,
     {{strings::MonitorFrequency, BoardText::ProcessorFrequency},
      {strings::MonitorTemperature, BoardText::ProcessorTemperature},
      {strings::MonitorBaseClock, BoardText::BaseClock},
      {strings::MonitorRatio, BoardText::Ratio},
      {strings::MonitorCoreVoltage, BoardText::CoreVoltage}}},
    {strings::MonitorMemory,
     {{strings::MonitorFrequency, BoardText::MemoryFrequency},
      {strings::MonitorVoltage, BoardText::MemoryVoltage},
      {strings::MonitorCapacity, BoardText::MemoryCapacity}}},
    {strings::MonitorVoltage,
     {{strings::Monitor12V, BoardText::Rail12V},
      {strings::Monitor5V, BoardText::Rail5V},
      {strings::Monitor3V3, BoardText::Rail3V3}}},
};

constexpr Style kReading{.base = &theme::kFigure, .attributes = {{ui::Attribute::TextSize, 14}}};

constexpr LayoutRow kHeader[] = {
    {kUnnamed, kRoot, theme::kPicture, {kPadding, 13, 18, 18}, {}, art::MonitorIcon},
    {kUnnamed, kRoot, kReading, {kPadding + 26, 0, kInnerWidth - 20, 44}, strings::MonitorTitle},
};

struct Reading {
  void Update() const {
    node->SetValue(GetBoardInfoText(item).value_or(engine::GetText(strings::NotAvailable)));
  }

  PageNode* node;
  BoardText item;
};

// Two entries to a line; an odd one out has the last line to itself. Returns the group's bottom.
int AddGroup(PageNode& card, const Group& group, int top, std::vector<Reading>& readings) {
  card.Append(theme::kRule, {1, top, kMonitorPanelWidth - 2, 1});
  card.Append(theme::kHeading, {kPadding, top + 2, kInnerWidth, kGroupTitleHeight})
      .SetText(group.title);
  top += kGroupTitleHeight;

  constexpr int kHalfWidth = (kInnerWidth - kColumnGap) / 2;
  size_t position = 0;
  for (const Entry& entry : group.entries) {
    const bool right = position++ % 2 != 0;
    const bool alone = !right && position == group.entries.size();
    const int x = kPadding + (right ? kHalfWidth + kColumnGap : 0);
    const int width = alone ? kInnerWidth : kHalfWidth;
    card.Append(theme::kCaption, {x, top + 2, width, kLabelHeight}).SetText(entry.label);
    readings.push_back(
        {&card.Append(kReading, {x, top + 2 + kLabelHeight, width, 22}), entry.reading});
    if (right || alone) top += kLineHeight;
  }
  return top + kPadding / 2;
}

// One reading a tick, in turn; none while the pointer device is busy.
void RefreshHardwareMonitorPanel(std::span<const Reading> readings, size_t& next) {
  if (!IsPointerBusy()) readings[next++ % readings.size()].Update();
}

}  // namespace

void BuildMonitorPanel(PageNode& card) {
  BuildLayout(card, kHeader);
  std::vector<Reading> readings;
  int top = kHeaderHeight;
  for (const Group& group : kGroups) top = AddGroup(card, group, top, readings);
  for (const Reading& reading : readings) reading.Update();

  card.OnTick(kTickMilliseconds, [readings, next = size_t{0}]() mutable {
    RefreshHardwareMonitorPanel(readings, next);
  });
}

}  // namespace setup
