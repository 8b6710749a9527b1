#include "ui/widgets/widget_factory.h"

#include "ui/widgets/charts/fan_chart_item.h"
#include "ui/widgets/charts/fan_icon_item.h"
#include "ui/widgets/charts/gauge_item.h"
#include "ui/widgets/charts/graph_item.h"
#include "ui/widgets/containers/column_container.h"
#include "ui/widgets/containers/focus_scroll_container.h"
#include "ui/widgets/containers/horizontal_list_container.h"
#include "ui/widgets/containers/item_row_container.h"
#include "ui/widgets/containers/page_container.h"
#include "ui/widgets/containers/setup_page_container.h"
#include "ui/widgets/containers/slide_container.h"
#include "ui/widgets/containers/slide_page_container.h"
#include "ui/widgets/containers/tree_node_container.h"
#include "ui/widgets/containers/vertical_list_container.h"
#include "ui/widgets/controls/button_item.h"
#include "ui/widgets/controls/clock_item.h"
#include "ui/widgets/controls/divider_item.h"
#include "ui/widgets/controls/drop_down_item.h"
#include "ui/widgets/controls/edit_item.h"
#include "ui/widgets/controls/icon_text_item.h"
#include "ui/widgets/controls/label_item.h"
#include "ui/widgets/controls/list_box_item.h"
#include "ui/widgets/controls/separator_item.h"
#include "ui/widgets/controls/spin_picker_item.h"
#include "ui/widgets/controls/switch_item.h"
#include "ui/widgets/controls/text_block_item.h"
#include "ui/widgets/controls/toggle_item.h"
#include "ui/widgets/controls/transition_image_item.h"
#include "ui/widgets/controls/twin_text_item.h"

namespace ui {

CSetupItem* MakeWidget(WidgetType type, CWidget& parent) {
  switch (type) {
    case WidgetType::Label:
      return &Create<CLabelItem>(parent);
    case WidgetType::Button:
      return &Create<CButtonItem>(parent);
    case WidgetType::Switch:
      return &Create<CSwitchItem>(parent);
    case WidgetType::ListBox:
      return &Create<CListBoxItem>(parent);
    case WidgetType::TwinImage:
      return &Create<CTwinTextItem>(parent);
    case WidgetType::Edit:
      return &Create<CEditItem>(parent);
    case WidgetType::DropDown:
      return &Create<CDropDownItem>(parent);
    case WidgetType::DatePicker:
      return &Create<CDatePickerItem>(parent);
    case WidgetType::TimePicker:
      return &Create<CTimePickerItem>(parent);
    case WidgetType::Bar:
      return &Create<CSeparatorItem>(parent);
    case WidgetType::LinkText:
      return &Create<CLinkTextItem>(parent);
    case WidgetType::Clock:
      return &Create<CClockItem>(parent);
    case WidgetType::TitledImage:
      return &Create<CTitledTwinTextItem>(parent);
    case WidgetType::Divider:
      return &Create<CDividerItem>(parent);
    case WidgetType::TransitionImage:
      return &Create<CTransitionImageItem>(parent);
    case WidgetType::Toggle:
      return &Create<CToggleItem>(parent);
    case WidgetType::IconText:
      return &Create<CIconTextItem>(parent);
    case WidgetType::Gauge:
      return &Create<CGaugeItem>(parent);
    case WidgetType::Graph:
      return &Create<CGraphItem>(parent);
    case WidgetType::FanIcon:
      return &Create<CFanIconItem>(parent);
    case WidgetType::FanChart:
      return &Create<CFanChartItem>(parent);
    case WidgetType::Page:
      return &Create<CPageContainer>(parent);
    case WidgetType::SlidePage:
      return &Create<CSlidePageContainer>(parent);
    case WidgetType::SetupPage:
      return &Create<COrvoSetupPageContainer>(parent);
    case WidgetType::VerticalList:
      return &Create<CVerticalListContainer>(parent);
    case WidgetType::HorizontalList:
      return &Create<CHorizontalListContainer>(parent);
    case WidgetType::ItemRow:
      return &Create<CItemRowContainer>(parent);
    case WidgetType::Slide:
      return &Create<CSlideContainer>(parent);
    case WidgetType::TileGrid:
      return &Create<CFocusScrollContainer>(parent);
    case WidgetType::Column:
      return &Create<CColumnContainer>(parent);
    case WidgetType::TreeNode:
      return &Create<CTreeNodeContainer>(parent);
    default:
      return nullptr;
  }
}

}  // namespace ui
