#pragma once

#include "tests/host/ui_widgets/item_fixture.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/charts/fan_chart_item.h"
#include "ui/widgets/container_theme.h"
#include "ui/widgets/containers/column_container.h"
#include "ui/widgets/containers/tree_node_container.h"
#include "ui/widgets/containers/vertical_list_container.h"

namespace ui {

// Builds the containers as the screens do. Items are known by the text that they show.
class ContainerTest : public ItemTest {
 protected:
  static constexpr int kRowHeight = 30;

  template <typename T>
  T& Add(View& parent, const gfx::Rect& place, Attributes attributes = {}) {
    return Make<T>(parent, Placed(place), attributes);
  }
  SetupItem& AddButton(SetupItem& parent, TextView text, const gfx::Rect& place);

  // Rows with one button each, "0", "1", ..., lower than its row.
  VerticalListContainer& AddList(View& parent, const gfx::Rect& place, int rows);
  // A(A1, A2(A2a, A2b)), B(B1) and the leaves C0, C1, ..., all closed.
  VerticalListContainer& AddTree(View& parent, const gfx::Rect& place, int leaves = 1);
  // Tiles "0", "1", ... 100 pixels high, 10 apart, from y = 5.
  ColumnContainer& AddColumn(View& parent, const gfx::Rect& place, int tiles);
  // Its manual points stand at 20, 40, 60, 80 and 100 degrees.
  FanChartItem& AddFanChart(View& parent, gfx::Point place);
  static CurveRecord SampleCurves();

  static std::vector<AttributeRecord> Placed(const gfx::Rect& place, AttributeList style = {});
  static View& Find(TextView text);
  static std::string Focused();
  // The texts of the items that the keys take the focus to, one after the other.
  std::string Walk(std::initializer_list<Key> keys);

 private:
  SetupItem& AddNode(SetupItem& parent, TextView text, bool collapsible);
};

}  // namespace ui
