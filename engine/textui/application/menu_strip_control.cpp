#include "engine/textui/application/menu_strip_control.h"

#include <algorithm>

#include "engine/core/model/setup_data.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/calendar.h"
#include "engine/textui/application/application.h"
#include "engine/textui/application/frame_layout.h"
#include "engine/textui/screen/glyphs.h"
#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"

namespace textui {
namespace {

constexpr int kArrowWidth = 2;

// Pages whose parents lead round in a circle have no top; any of them will do.
engine::PageIndex TopOf(const engine::Page* page) {
  for (size_t left = engine::Model().pages().size(); left > 0; --left) {
    const engine::Page* parent = engine::FindPage(page->parent);
    if (page->parent == engine::kRootPage || !parent) break;
    page = parent;
  }
  return page->index;
}

Text TabText(engine::PageIndex index, int room) {
  constexpr int kBlanks = 2, kDots = 3;
  const engine::Page& page = *engine::FindPage(index);
  const int limit = room - kArrowWidth - kBlanks - 1;
  return Padded(Abbreviate(engine::GetText(page.handle, page.title), limit, limit - kDots));
}

struct TabRange {
  size_t first = 0;
  size_t end = 0;
};

// The tabs are dealt out into screenfuls; this is the one that holds the marked tab.
TabRange ScreenOf(const std::vector<Text>& tabs, size_t marked, int room) {
  TabRange range;
  for (int used = 0; range.end < tabs.size(); ++range.end) {
    used += TextColumns(tabs[range.end]);
    if (used < room) continue;
    if (range.end > marked) break;
    range.first = range.end;
    used = TextColumns(tabs[range.end]) + kArrowWidth;
  }
  return range;
}

}  // namespace

std::vector<engine::PageIndex> TopLevelPages() {
  std::vector<engine::PageIndex> indexes;
  for (const engine::Page& page : engine::Model().pages()) {
    const bool top_level = page.index != engine::kRootPage && page.parent == engine::kRootPage;
    if (page.IsPresent() && top_level && !page.hidden) indexes.push_back(page.index);
  }
  return indexes;
}

size_t MenuStripControl::MarkedItem(const std::vector<engine::PageIndex>& items) const {
  const auto item = std::find(items.begin(), items.end(), TopOf(&page_));
  return item == items.end() ? 0 : item - items.begin();
}

void MenuStripControl::Draw() {
  TextScreen& screen = TheTextScreen();
  const int row = area().row;
  screen.DrawText(area().column, row, Repeated(u' ', area().width), attribute());
  MarkOwnRows();

  const int room = area().width - 2 * kArrowWidth;
  const std::vector<engine::PageIndex> items = TopLevelPages();
  std::vector<Text> tabs;
  for (engine::PageIndex index : items) tabs.push_back(TabText(index, room));
  const size_t marked = MarkedItem(items);
  const TabRange shown = ScreenOf(tabs, marked, room);

  int column = area().column + LayoutMetrics::kControlMargin;
  const auto draw_arrow = [&](int at, char16_t arrow) {
    if (!OnSubPage()) screen.DrawText(at, row, Text(1, arrow), attribute());
  };
  if (shown.first > 0) draw_arrow(column, glyph::kLeftPointer);
  ++column;
  for (size_t index = shown.first; index < shown.end; ++index) {
    if (index == marked || !OnSubPage()) {
      screen.DrawText(column, row, tabs[index], index == marked ? kPageColours : attribute());
    }
    column += TextColumns(tabs[index]);
  }
  if (shown.end < tabs.size()) draw_arrow(area().right() - 1, glyph::kRightPointer);
}

bool MenuStripControl::HandleAction(Action& action) {
  const ActionKind kind = action.key() ? action.Kind() : ActionKind::None;
  if (page_.modal || (kind != ActionKind::Left && kind != ActionKind::Right)) return false;

  const std::vector<engine::PageIndex> items = TopLevelPages();
  if (OnSubPage() || items.empty()) return true;
  application_.SelectTopLevelPage(items[engine::StepWrapping(
      MarkedItem(items), kind == ActionKind::Right, 0, items.size() - 1)]);
  return true;
}

}  // namespace textui
