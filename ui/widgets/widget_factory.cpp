#include "ui/widgets/widget_factory.h"

#include "ui/widgets/charts/fan_chart_item.h"
#include "ui/widgets/charts/fan_icon_item.h"
#include "ui/widgets/charts/gauge_item.h"
#include "ui/widgets/charts/graph_item.h"
#include "ui/widgets/containers/column_container.h"
#include "ui/widgets/containers/focus_ring_container.h"
#include "ui/widgets/containers/horizontal_list_container.h"
#include "ui/widgets/containers/item_row_container.h"
#include "ui/widgets/containers/page_container.h"
#include "ui/widgets/containers/setup_page_container.h"
#include "ui/widgets/containers/slide_container.h"
#include "ui/widgets/containers/tile_grid_container.h"
#include "ui/widgets/containers/tree_node_container.h"
#include "ui/widgets/containers/vertical_list_container.h"
#include "ui/widgets/controls/bar_item.h"
#include "ui/widgets/controls/button_item.h"
#include "ui/widgets/controls/clock_item.h"
#include "ui/widgets/controls/divider_item.h"
#include "ui/widgets/controls/drop_down_item.h"
#include "ui/widgets/controls/edit_item.h"
#include "ui/widgets/controls/icon_text_item.h"
#include "ui/widgets/controls/label_item.h"
#include "ui/widgets/controls/list_box_item.h"
#include "ui/widgets/controls/spin_picker_item.h"
#include "ui/widgets/controls/switch_item.h"
#include "ui/widgets/controls/text_block_item.h"
#include "ui/widgets/controls/toggle_item.h"
#include "ui/widgets/controls/transition_image_item.h"
#include "ui/widgets/controls/twin_image_item.h"

namespace ui {

SetupItem* MakeWidget(WidgetType type, Widget& parent) {
  switch (type) {
    case WidgetType::Label:
      return &Create<LabelItem>(parent);
    case WidgetType::Button:
      return &Create<ButtonItem>(parent);
    case WidgetType::Switch:
      return &Create<SwitchItem>(parent);
    case WidgetType::ListBox:
      return &Create<ListBoxItem>(parent);
    case WidgetType::TwinImage:
      return &Create<TwinImageItem>(parent);
    case WidgetType::Edit:
      return &Create<EditItem>(parent);
    case WidgetType::DropDown:
      return &Create<DropDownItem>(parent);
    case WidgetType::DatePicker:
      return &Create<DatePickerItem>(parent);
    case WidgetType::TimePicker:
      return &Create<TimePickerItem>(parent);
    case WidgetType::Bar:
      return &Create<BarItem>(parent);
    case WidgetType::LinkText:
      return &Create<LinkTextItem>(parent);
    case WidgetType::Clock:
      return &Create<ClockItem>(parent);
    case WidgetType::TitledImage:
      return &Create<TitledImageItem>(parent);
    case WidgetType::Divider:
      return &Create<DividerItem>(parent);
    case WidgetType::TransitionImage:
      return &Create<TransitionImageItem>(parent);
    case WidgetType::Toggle:
      return &Create<ToggleItem>(parent);
    case WidgetType::IconText:
      return &Create<IconTextItem>(parent);
    case WidgetType::Gauge:
      return &Create<GaugeItem>(parent);
    case WidgetType::Graph:
      return &Create<GraphItem>(parent);
    case WidgetType::FanIcon:
      return &Create<FanIconItem>(parent);
    case WidgetType::FanChart:
      return &Create<FanChartItem>(parent);
    case WidgetType::Page:
      return &Create<PageContainer>(parent);
    case WidgetType::FocusRing:
      return &Create<FocusRingContainer>(parent);
    case WidgetType::SetupPage:
      return &Create<SetupPageContainer>(parent);
    case WidgetType::VerticalList:
      return &Create<VerticalListContainer>(parent);
    case WidgetType::HorizontalList:
      return &Create<HorizontalListContainer>(parent);
    case WidgetType::ItemRow:
      return &Create<ItemRowContainer>(parent);
    case WidgetType::Slide:
      return &Create<SlideContainer>(parent);
    case WidgetType::TileGrid:
      return &Create<TileGridContainer>(parent);
    case WidgetType::Column:
      return &Create<ColumnContainer>(parent);
    case WidgetType::TreeNode:
      return &Create<TreeNodeContainer>(parent);
    default:
      return nullptr;
  }
}

}  // namespace ui
