/*
 * Builds the sample containers and charts that the tests share and finds their items again by
 * text. The builders nest: a list makes rows and a row makes its button, each placed in the child
 * host of its parent. Sizes and texts are fixed, and the tests derive their expected positions
 * from them. Walk ties input to lookup by pressing keys and noting the text of the focused item
 * after each.
 */
#include "tests/host/ui_widgets/containers/container_fixture.h"

#include "platform/format.h"
#include "ui/widgets/containers/item_row_container.h"
#include "ui/widgets/controls/button_item.h"

namespace ui {
namespace {

// Searches depth first, a parent before its children, and returns the first item whose whole text
// matches. It reads the item's data and not the screen, so hidden and scrolled away items are
// found too.
View* FindItem(View& view, TextView text) {
  const SetupItem* item = ItemOf(&view);
  if (item && item->data().AsText() && *item->data().AsText() == text) return &view;
  for (View& child : view.Children()) {
    if (View* found = FindItem(child, text)) return found;
  }
  return nullptr;
}

}  // namespace

// A left or top of 0 is left out, which keeps the position a layout gave. {0, 0, 80, 20} yields
// just a width of 80 and a height of 20, while {8, 8, 168, 188} also yields X and Y.
std::vector<AttributeRecord> ContainerTest::Placed(const gfx::Rect& place, AttributeList style) {
  std::vector<AttributeRecord> records(style.begin(), style.end());
  // A layout may have placed the item already.
  if (place.left != 0) records.push_back({Attribute::X, place.left});
  if (place.top != 0) records.push_back({Attribute::Y, place.top});
  records.push_back({Attribute::Width, place.Width()});
  records.push_back({Attribute::Height, place.Height()});
  return records;
}

SetupItem& ContainerTest::AddButton(SetupItem& parent, TextView text, const gfx::Rect& place) {
  auto& button = Make<ButtonItem>(*parent.ChildHost(), Placed(place, theme::kButtonStyle));
  Update(button, {ValueType::Text, Text(text)});
  return button;
}

VerticalListContainer& ContainerTest::AddList(View& parent, const gfx::Rect& place, int rows) {
  auto& list = Add<VerticalListContainer>(parent, place);
  for (int i = 0; i < rows; ++i) {
    auto& row = Add<ItemRowContainer>(*list.ChildHost(), {0, 0, place.Width() - 20, kRowHeight},
                                      {{Attribute::LayoutStartX, 8},
                                       {Attribute::LayoutStartY, 5},
                                       {Attribute::HotBackground, theme::kOutline},
                                       {Attribute::HoverBackground, theme::kLine}});
    // The zero position leaves the button to the row's layout, which starts at {8, 5}: 5 + 20 + 5
    // fills the row height of 30.
    AddButton(row, FormatWideString(u"%d", i), {0, 0, 80, 20});
  }
  return list;
}

SetupItem& ContainerTest::AddNode(SetupItem& parent, TextView text, bool collapsible) {
  auto& node = Make<TreeNodeContainer>(
      *parent.ChildHost(), theme::kTreeNodeStyle,
      {{Attribute::Width, parent.view().width()}, {Attribute::Collapsible, collapsible}});
  Update(node, {ValueType::Text, Text(text)});
  return node;
}

VerticalListContainer& ContainerTest::AddTree(View& parent, const gfx::Rect& place, int leaves) {
  auto& list = Add<VerticalListContainer>(parent, place);
  // Each node is made in the child host of the one returned before it, so parents have to come
  // first.
  SetupItem& a = AddNode(list, u"A", true);
  AddNode(a, u"A1", false);
  SetupItem& a2 = AddNode(a, u"A2", true);
  AddNode(a2, u"A2a", false);
  AddNode(a2, u"A2b", false);
  AddNode(AddNode(list, u"B", true), u"B1", false);
  for (int i = 0; i < leaves; ++i) AddNode(list, FormatWideString(u"C%d", i), false);
  return list;
}

ColumnContainer& ContainerTest::AddColumn(View& parent, const gfx::Rect& place, int tiles) {
  auto& column = Add<ColumnContainer>(parent, place,
                                      {{Attribute::Orientation, Axis::Vertical},
                                       {Attribute::StartOffset, 5},
                                       {Attribute::Spacing, 10}});
  // Tile i starts at y = 5 + 110 * i, so the first three are at 5, 115 and 225.
  for (int i = 0; i < tiles; ++i) AddButton(column, FormatWideString(u"%d", i), {0, 0, 150, 100});
  return column;
}

CurveRecord ContainerTest::SampleCurves() {
  CurveRecord record;
  // A curve has five points with x rising and y falling. This one needs four, so its last point is
  // given twice.
  record[CurveProfile::Standard] = {{{99, 197}, {198, 150}, {297, 100}, {346, 0}, {346, 0}}};
  record[CurveProfile::Manual] = {{{99, 200}, {198, 180}, {297, 140}, {396, 100}, {495, 0}}};
  return record;
}

FanChartItem& ContainerTest::AddFanChart(View& parent, gfx::Point place) {
  const CurveRecord record = SampleCurves();
  auto& chart = Make<FanChartItem>(
      parent, theme::kFanChartStyle,
      {{Attribute::X, place.x}, {Attribute::Y, place.y}, {Attribute::CurveRecord, &record}});
  // One handle for each manual point, in the order of the curve. They refuse the focus, which
  // keeps them out of walks by key. The manual mode is set once they are all there.
  for (const gfx::Point& point : record[CurveProfile::Manual]) {
    Make<ButtonItem>(*chart.ChildHost(), theme::kChartPointStyle,
                     {{Attribute::X, point.x}, {Attribute::Y, point.y}})
        .SetFocusable(false);
  }
  chart.SetMode(CurveProfile::Manual);
  return chart;
}

View& ContainerTest::Find(TextView text) {
  View* view = FindItem(ActiveDesktop().view(), text);
  EXPECT_NE(view, nullptr);
  // A failed expectation does not end the test, so the desktop's view stands in and the caller
  // still gets a valid reference.
  return view ? *view : ActiveDesktop().view();
}

std::string ContainerTest::Focused() {
  const SetupItem* item = ItemOf(FocusOrder().focused_view());
  const Text* text = item ? item->data().AsText() : nullptr;
  // "none" stands both for no focus and for a focused item without text. Each UTF-16 unit is
  // narrowed to a char, which suits the plain ASCII labels used here.
  return text ? std::string(text->begin(), text->end()) : "none";
}

// The focus is read straight after each key, while a scroll may still be running. The wait at the
// end lets tests check the scroll offset next.
std::string ContainerTest::Walk(std::initializer_list<Key> keys) {
  std::string path;
  for (const Key& key : keys) {
    Press(key);
    path += (path.empty() ? "" : " ") + Focused();
  }
  Settle();
  return path;
}

}  // namespace ui
