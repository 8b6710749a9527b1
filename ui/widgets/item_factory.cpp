#include "ui/widgets/item_factory.h"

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

SetupItem* MakeItem(ItemType type, View& parent) {
  switch (type) {
    case ItemType::Label:
      return &Create<LabelItem>(parent);
    case ItemType::Button:
      return &Create<ButtonItem>(parent);
    case ItemType::Switch:
      return &Create<SwitchItem>(parent);
    case ItemType::ListBox:
      return &Create<ListBoxItem>(parent);
    case ItemType::TwinImage:
      return &Create<TwinImageItem>(parent);
    case ItemType::Edit:
      return &Create<EditItem>(parent);
    case ItemType::DropDown:
      return &Create<DropDownItem>(parent);
    case ItemType::DatePicker:
      return &Create<DatePickerItem>(parent);
    case ItemType::TimePicker:
      return &Create<TimePickerItem>(parent);
    case ItemType::Bar:
      return &Create<BarItem>(parent);
    case ItemType::LinkText:
      return &Create<LinkTextItem>(parent);
    case ItemType::Clock:
      return &Create<ClockItem>(parent);
    case ItemType::TitledImage:
      return &Create<TitledImageItem>(parent);
    case ItemType::Divider:
      return &Create<DividerItem>(parent);
    case ItemType::TransitionImage:
      return &Create<TransitionImageItem>(parent);
    case ItemType::Toggle:
      return &Create<ToggleItem>(parent);
    case ItemType::IconText:
      return &Create<IconTextItem>(parent);
    case ItemType::Gauge:
      return &Create<GaugeItem>(parent);
    case ItemType::Graph:
      return &Create<GraphItem>(parent);
    case ItemType::FanIcon:
      return &Create<FanIconItem>(parent);
    case ItemType::FanChart:
      return &Create<FanChartItem>(parent);
    case ItemType::Page:
      return &Create<PageContainer>(parent);
    case ItemType::FocusRing:
      return &Create<FocusRingContainer>(parent);
    case ItemType::SetupPage:
      return &Create<SetupPageContainer>(parent);
    case ItemType::VerticalList:
      return &Create<VerticalListContainer>(parent);
    case ItemType::HorizontalList:
      return &Create<HorizontalListContainer>(parent);
    case ItemType::ItemRow:
      return &Create<ItemRowContainer>(parent);
    case ItemType::Slide:
      return &Create<SlideContainer>(parent);
    case ItemType::TileGrid:
      return &Create<TileGridContainer>(parent);
    case ItemType::Column:
      return &Create<ColumnContainer>(parent);
    case ItemType::TreeNode:
      return &Create<TreeNodeContainer>(parent);
    default:
      return nullptr;
  }
}

}  // namespace ui
