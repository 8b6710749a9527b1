// Attributes configure an item. A screen states them as constant tables:
//
//   constexpr AttributeRecord kTitle[] = {
//       {Attribute::X, 24},
//       {Attribute::TextColour, theme::kText},
//       {Attribute::TextAlignment, Alignment::Centre},
//       {Attribute::FitHeight, true},
//   };
//
// Records apply in order, so a later one overrides an earlier one. An item ignores those it has no
// use for.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/guid.h"
#include "ui/widgets/image_source.h"

namespace ui {

enum class Attribute {
  // Geometry of the item's view, in pixels.
  X = 301,
  Y = 302,
  Width = 303,
  Height = 304,
  HorizontalMargin = 322,
  VerticalMargin = 323,
  FitHeight = 330,
  FitWidth = 331,
  FitBoth = 332,
  MinimumHeight = 402,  // Label and picker.

  // Shape of the panel that the fill, frame and shadow passes paint.
  CornerRadius = 411,
  Inset = 412,

  // Flags of the item's view.
  Alpha = 329,
  Focusable = 335,
  MarksLinkedView = 366,
  FillPass = 393,
  FramePass = 394,
  ShadowPass = 395,
  ClipChildren = 405,   // Page.
  WholeRowsOnly = 416,  // List: a row that the edge would cut is not drawn until it is scrolled in.
  KeyRedirect = 409,
  Pinned = 420,  // The layout of a row or list leaves the item where it is.

  // Text.
  Font = 309,  // The GUID of a font file.
  TextSize = 310,
  TextAlignment = 312,  // Horizontal; in an edit field, vertical.
  TextVerticalAlignment = 328,
  TextX = 333,
  SqueezeText = 415,     // Keeps a text that is too wide on one line; see TextStyle::squeeze.
  TextRightInset = 334,  // Drop-down. A picker takes it as the text's left offset.

  // Colours by state (0xAARRGGBB). A state whose colour is 0 keeps the colour shown before.
  TextColour = 305,
  HotTextColour = 314,
  DisabledTextColour = 315,
  HoverTextColour = 316,
  HoverHotTextColour = 317,
  MarkedTextColour = 1024,
  Background = 306,
  HotBackground = 336,
  DisabledBackground = 339,
  HoverBackground = 337,
  HoverHotBackground = 338,
  FrameColour = 1000,
  HotFrameColour = 1001,
  DisabledFrameColour = 1002,
  HoverFrameColour = 1003,
  HoverHotFrameColour = 1004,
  FillColour = 1005,
  HotFillColour = 1006,
  DisabledFillColour = 1007,
  HoverFillColour = 1008,
  HoverHotFillColour = 1009,

  // Images by state: an id of the UI image file, or an ImageSource. A drop-down gives Image,
  // HotImage and HoverImage to its opener. A toggle shows Image when off, HotImage when off and
  // highlighted, HoverImage when on and HoverHotImage when on and under the pointer.
  Image = 372,
  HotImage = 373,
  DisabledImage = 374,
  HoverImage = 375,
  HoverHotImage = 376,
  Icon = 382,
  HotIcon = 383,
  HoverIcon = 384,
  HoverHotIcon = 385,
  DisabledIcon = 386,

  // Layout of a container's children, in design pixels: the container scales them.
  Orientation = 340,
  CrossAxisExtra = 341,
  LayoutStartX = 342,
  LayoutStartY = 343,
  HorizontalGap = 344,
  VerticalGap = 345,
  StartOffset = 346,
  Spacing = 347,  // Also the margin kept when a child is scrolled into view.

  // Containers.
  Collapsible = 348,
  NavigationMode = 353,
  TickPeriod = 354,  // In timer ticks of 100 ms.
  ActivatesFocusedChild = 388,
  NoWrap = 400,
  RowMode = 407,
  ExpandedImage = 599,
  CollapsedImage = 600,
  AddMarkImage = 602,
  AddMarkHoverImage = 603,

  // Button and icon-and-text item.
  HostFitsText = 349,
  IconSize = 350,
  TextWidth = 351,
  IconPlacement = 352,
  ActivateOnFocus = 392,
  TextBackground = 396,
  HotTextBackground = 397,
  ReportWhenUnfocusable = 399,
  ReportHover = 401,
  TextFitsHeightOnly = 406,
  RemoveMarkImage = 604,
  RemoveMarkHoverImage = 605,

  // Edit field.
  CommitOnLeave = 355,
  TypesSigns = 421,       // '+' and '-' are characters even in a text that commits on leave.
  ReportsPassword = 410,  // Enter hands the whole typed password to the owner.

  // Switch.
  SwitchLabels = 398,
  OnImage = 549,
  OffImage = 550,
  DisabledOnImage = 551,
  DisabledOffImage = 552,
  HoverHotOnImage = 553,
  HoverHotOffImage = 554,
  HoverOnImage = 555,
  HoverOffImage = 556,
  HotOnImage = 557,
  HotOffImage = 558,

  // List box and drop-down. A Row colour holds over the List colour of the same state.
  ListFitsRows = 390,
  MayOpenUpwards = 391,
  CloseOnClickAway = 408,
  RowHeight = 413,            // Without it a row is as high as its text.
  ChooseOnSecondClick = 416,  // A click selects a row, and a click on that row chooses it.
  OpenerHeight = 512,
  OpenerWidth = 513,
  ListTextColour = 1010,
  ListBackground = 1011,
  ListHotTextColour = 1012,
  ListHotBackground = 1013,
  ListHoverTextColour = 1014,
  ListHoverBackground = 1015,
  RowTextColour = 1016,
  RowBackground = 1017,
  RowHotTextColour = 1018,
  RowHotBackground = 1019,
  RowHoverTextColour = 1020,
  RowHoverBackground = 1021,
  RowHoverHotTextColour = 1022,
  RowHoverHotBackground = 1023,
  ListFillColour = 1025,  // These two also colour the panel of an open picker.
  ListFrameColour = 1026,

  // Bar.
  BarColour = 414,  // Of the part that a value fills.

  // Titled image.
  TitleX = 403,
  TitleY = 404,

  // Date and time pickers.
  FieldWidth = 527,
  FieldHeight = 528,
  UpImage = 582,
  UpHoverImage = 584,
  UpHotImage = 585,
  DownImage = 586,
  DownHoverImage = 588,
  DownHotImage = 589,
  SetImage = 590,
  SetHoverImage = 592,
  SetHotImage = 593,
  CancelImage = 594,
  CancelHoverImage = 596,
  CancelHotImage = 597,

  // Gauge.
  StartAngle = 517,
  EndAngle = 518,
  DialImage = 562,
  NeedleImage = 563,
  SecondNeedleImage = 564,

  // Graph and fan chart.
  CurveRecord = 361,
  PlotOffsetX = 364,
  PlotOffsetY = 365,
  GraphOptions = 387,
  CurveColour = 389,
};

// A number, flag, colour, enumerator, image, GUID or pointer to a record. Reading a value as
// something that it is not gives zero or null.
class AttributeValue {
 public:
  constexpr AttributeValue() = default;
  template <typename T>
  requires std::is_integral_v<T> || std::is_enum_v<T>
  constexpr AttributeValue(T number) : value_(static_cast<int32_t>(number)) {}
  constexpr AttributeValue(const ImageSource& image) : value_(image) {}
  constexpr AttributeValue(const Guid& guid) : value_(guid) {}
  // The record must stay alive until the list has been applied.
  template <typename T>
  requires std::is_class_v<T>
  constexpr AttributeValue(const T* record) : value_(RecordPointer{record, &kTypeTag<T>}) {}

  constexpr int32_t AsInt() const {
    const int32_t* number = std::get_if<int32_t>(&value_);
    return number ? *number : 0;
  }
  constexpr bool AsBool() const { return AsInt() != 0; }
  constexpr uint32_t AsColour() const { return static_cast<uint32_t>(AsInt()); }
  template <typename Enum>
  constexpr Enum As() const {
    return static_cast<Enum>(AsInt());
  }

  // A number is an id of the UI image file, and a GUID is a firmware file holding one image.
  ImageSource AsImage() const;
  Guid AsGuid() const;

  template <typename T>
  const T* AsRecord() const {
    const RecordPointer* record = std::get_if<RecordPointer>(&value_);
    return record && record->type == &kTypeTag<T> ? static_cast<const T*>(record->data) : nullptr;
  }

 private:
  template <typename T>
  static constexpr char kTypeTag = 0;
  struct RecordPointer {
    const void* data;
    const char* type;
  };

  std::variant<int32_t, ImageSource, Guid, RecordPointer> value_;
};

struct AttributeRecord {
  Attribute id{};
  AttributeValue value;
};

using AttributeList = std::span<const AttributeRecord>;

// A copy of `list` with its lengths taken from the 1024 x 768 design space to the screen's.
std::vector<AttributeRecord> ScaleToScreen(AttributeList list);

// Values of Attribute::IconPlacement.
enum class IconPlacement { None, Left, Right, Above };

// Values of Attribute::SwitchLabels.
enum class SwitchLabels { None, OnOff, PwmDc };

}  // namespace ui
