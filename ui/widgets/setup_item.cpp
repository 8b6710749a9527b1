#include "ui/widgets/setup_item.h"

#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/elements/text_element.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/navigation.h"

namespace ui {
namespace {

constexpr Panel kPanel{.fill = 0, .frame = 0, .corner_radius = 0, .inset = 3};
constexpr PerState<gfx::Colour> kFrameColours{
    .normal = 0xffffffff, .hot = 0xfff2b700, .hover = 0xfff2b700};
constexpr PerState<gfx::Colour> kFillColours{
    .normal = 0x33ffffff, .hot = 0x33ffffff, .disabled = 0x0cffffff, .hover = 0x33ffffff};
constexpr uint32_t kAlignmentMilliseconds = 100;

std::optional<Notify> NavigationCodeOf(ActionKind action) {
  for (const Navigation& navigation : kNavigations) {
    if (navigation.action == action) return navigation.code;
  }
  return std::nullopt;
}

const View* TopOf(const View* view) {
  while (view->parent()) view = view->parent();
  return view;
}

gfx::Point AlignedPosition(const View& content, const gfx::Rect& child, const gfx::Rect& viewport,
                           int margin, Axis axis, Anchor anchor) {
  const gfx::Rect target = viewport.Grown(-margin);
  gfx::Point position = PositionOf(content);
  if (axis == Axis::Vertical) {
    position.y += anchor == Anchor::Start ? target.top - child.top : target.bottom - child.bottom;
  } else {
    position.x += anchor == Anchor::Start ? target.left - child.left : target.right - child.right;
  }
  return position;
}

}  // namespace

SetupItem::SetupItem(View& parent)
    : PanelElement(parent, kPanel, {}),
      style_{.text_colours{.normal = kDefaultTextColour},
             .frame_colours = kFrameColours,
             .fill_colours = kFillColours},
      alignment_(kAlignmentMilliseconds, EaseInCubic) {
  alignment_.on_progress = [this](double fraction) { AnimateStep(fraction); };
  View& view = this->view();
  view.focus().SetTakesPointerInput(true);
  view.looks().SetShadowPass(false);
  view.looks().SetFramePass(false);
  view.looks().SetFillPass(false);
  parent.NotifyChildAdded(view);  // Only now does a layout find an item behind the view.
}

SetupItem::~SetupItem() { value_.Wipe(); }

void SetupItem::SetData(ItemValue value) {
  value_.Wipe();
  value_ = std::move(value);
}

void SetupItem::SetItemState(ItemState state) {
  state_ = state;
  view().SetVisible(state != ItemState::Hidden);
  view().focus().SetEnabled(IsEnabled());
}

void SetupItem::RegisterFocus() {
  if (view().focus().IsFocusable()) AddFocusItem(view(), IsEnabled());
}

bool SetupItem::PostNotification(ActionKind action) {
  const std::optional<Notify> code = NavigationCodeOf(action);
  if (code) view().PostNotify(*code);
  return code.has_value();
}

void SetupItem::HandleNotify(Notify code) {
  if (code == Notify::ScrollIntoView || code == Notify::HotOn || code == Notify::HotOff) {
    view().PostNotify(code);
  }
}

void SetupItem::SetHotOn() {
  highlight_.hot = true;
  SetCurrentHotView(&view());
  view().PostNotify(Notify::HotOn);
}

void SetupItem::SetHotOff() {
  highlight_.hot = false;
  view().PostNotify(Notify::HotOff);
}

void SetupItem::SetActiveOn() {
  if (highlight_.hovered) return;
  highlight_.hovered = true;
  view().PostNotify(Notify::HoverOn);
  if (CanReport()) ActiveDesktop().cursor().SetShape(CursorShape::OverItem);
}

void SetupItem::SetActiveOff() {
  highlight_.hovered = false;
  view().PostNotify(Notify::HoverOff);
  if (CanReport()) ActiveDesktop().cursor().SetShape(CursorShape::Arrow);
}

ChangeEvent SetupItem::Report(ChangeEvent event) {
  if (!CanReport()) return event;
  return ReportAlways(std::move(event));
}

ChangeEvent SetupItem::ReportAlways(ChangeEvent event) {
  if (!change_callback_) return event;
  const KeepAlive keep_alive(view());
  const View* top = TopOf(&view());
  const ChangeCallback callback = change_callback_;  // The owner may set another.
  callback(owner_, event);
  if (TopOf(&view()) != top) owner_ = nullptr;
  return event;
}

VisualState SetupItem::CurrentVisualState() const {
  return ResolveVisualState(state_ == ItemState::Disabled || locked_, highlight_.hovered,
                            highlight_.hot);
}

void SetupItem::UpdateAppearance() { ShowPanelColours(CurrentVisualState()); }

void SetupItem::ShowPanelColours(VisualState state) {
  const auto show = [this](gfx::Colour& shown, gfx::Colour wanted) {
    if (wanted == gfx::kTransparent || wanted == shown) return;
    shown = wanted;
    view().Redraw();
  };
  show(panel_.frame, style_.frame_colours[state]);
  show(panel_.fill, style_.fill_colours[state]);
}

void SetupItem::ShowTextColour(View& text_view, VisualState state) const {
  const gfx::Colour colour = style_.text_colours[state];
  if (colour != gfx::kTransparent) text_view.looks().SetForegroundColour(colour);
}

void SetupItem::ShowBackground(VisualState state) {
  const gfx::Colour colour = style_.backgrounds[state];
  if (colour != gfx::kTransparent || state == VisualState::Normal) {
    view().looks().SetBackgroundColour(colour);
  }
}

void SetupItem::ApplyFont(TextElement& text) const {
  if (style_.font) text.Style().font = style_.font;
  if (style_.text_size != 0) text.Style().size = style_.text_size;
  if (style_.squeeze_text) text.Style().squeeze = true;
  text.view().Redraw();
}

void SetupItem::AlignItemToAnchor(View& content, const View& child, const View& viewport,
                                  int margin, Axis axis, Anchor anchor) {
  aligned_view_ = &content;
  alignment_start_ = PositionOf(content);
  alignment_end_ =
      AlignedPosition(content, child.bounds(), viewport.bounds(), margin, axis, anchor);
  alignment_.StartAnimation();
}

void SetupItem::AlignItemToAnchorNow(View& content, const View& child, const View& viewport,
                                     int margin, Anchor anchor) {
  StopAlignment();
  const gfx::Point end =
      AlignedPosition(content, child.bounds(), viewport.bounds(), margin, Axis::Vertical, anchor);
  content.SetY(end.y);
}

void SetupItem::AnimateStep(double fraction) {
  View* view = aligned_view_.get();
  if (!view) return;
  MoveView(*view, Interpolate(alignment_start_, alignment_end_, fraction));
}

bool SetupItem::Holds(const View* view) const { return view && view->IsWithin(&this->view()); }

SetupItem* ItemOf(const View* view) {
  return view && view->element() ? view->element()->AsSetupItem() : nullptr;
}

}  // namespace ui
