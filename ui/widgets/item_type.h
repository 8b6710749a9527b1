#pragma once

namespace ui {

// The item classes that a screen can ask for; see MakeItem.
enum class ItemType {
  None = 0,

  Label = 1001,
  Button,
  Switch,
  ListBox,
  TwinImage,
  Edit,
  PlainView,  // A bare view without an item.
  DropDown,
  Gauge,
  DatePicker,
  TimePicker,
  Bar,
  LinkText,
  Clock = 1015,
  Graph,
  TitledImage,
  Divider,
  FanIcon,
  TransitionImage,
  Toggle,
  IconText,

  Page = 2001,
  VerticalList,
  HorizontalList,
  ItemRow,
  Slide,
  TileGrid,
  Column,
  TreeNode,
  FanChart,
  FocusRing,
  SetupPage,
};

}  // namespace ui
