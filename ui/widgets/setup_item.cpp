#include "ui/widgets/setup_item.h"

#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/elements/text_element.h"
#include "ui/runtime/input/focus_dispatcher.h"
#include "ui/widgets/navigation.h"

namespace ui {
namespace {

constexpr Panel kPanel{.fill = 0, .frame = 0, .corner_radius = 0, .inset = 3};
constexpr PerState<gfx::Color> kFrameColours{
    .normal = 0xffffffff, .hot = 0xfff2b700, .hover = 0xfff2b700};
constexpr PerState<gfx::Color> kFillColours{
    .normal = 0x33ffffff, .hot = 0x33ffffff, .disabled = 0x0cffffff, .hover = 0x33ffffff};
constexpr uint32_t kAlignmentMilliseconds = 100;

std::optional<Notify> NavigationCodeOf(ActionKind action) {
  for (const Navigation& navigation : kNavigations) {
    if (navigation.action == action) return navigation.code;
  }
  return std::nullopt;
}

const CWidget* TopOf(const CWidget* view) {
  while (view->GetParent()) view = view->GetParent();
  return view;
}

gfx::Point AlignedPosition(const CWidget& content, const gfx::Rect& child,
                           const gfx::Rect& viewport, int margin, Axis axis, Anchor anchor) {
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

CSetupItem::CSetupItem(CWidget& parent)
    : CItemBase(parent, kPanel, {}),
      text_colours_{.normal = kDefaultTextColour},
      frame_colours_(kFrameColours),
      fill_colours_(kFillColours),
      alignment_(kAlignmentMilliseconds, EaseInCubic) {
  alignment_.on_progress = [this](double fraction) { AnimateStep(fraction); };
  CWidget& view = GetView();
  view.SetTakesPointerInput(true);
  view.SetShadowPass(false);
  view.SetFramePass(false);
  view.SetFillPass(false);
  parent.NotifyChildAdded(view);  // Only now does a layout find an item behind the view.
}

CSetupItem::~CSetupItem() { value_.Wipe(); }

void CSetupItem::SetData(ItemValue value) {
  value_.Wipe();
  value_ = std::move(value);
}

void CSetupItem::SetItemState(ItemState state) {
  state_ = state;
  GetView().SetVisible(state != ItemState::Hidden);
  GetView().SetEnabled(IsEnabled());
}

void CSetupItem::RegisterFocus() {
  if (GetView().IsFocusable()) AddFocusItem(GetView(), IsEnabled());
}

bool CSetupItem::PostNotification(ActionKind action) {
  const std::optional<Notify> code = NavigationCodeOf(action);
  if (code) GetView().PostNotify(*code);
  return code.has_value();
}

void CSetupItem::HandleNotify(Notify code) {
  if (code == Notify::ScrollIntoView || code == Notify::HotOn || code == Notify::HotOff) {
    GetView().PostNotify(code);
  }
}

void CSetupItem::SetHotOn() {
  hot_ = true;
  SetCurrentHotView(&GetView());
  GetView().PostNotify(Notify::HotOn);
}

void CSetupItem::SetHotOff() {
  hot_ = false;
  GetView().PostNotify(Notify::HotOff);
}

void CSetupItem::SetActiveOn() {
  if (hovered_) return;
  hovered_ = true;
  GetView().PostNotify(Notify::HoverOn);
  if (CanReport()) GetDesktop().GetCursor().SetShape(CursorShape::OverItem);
}

void CSetupItem::SetActiveOff() {
  hovered_ = false;
  GetView().PostNotify(Notify::HoverOff);
  if (CanReport()) GetDesktop().GetCursor().SetShape(CursorShape::Arrow);
}

ChangeEvent CSetupItem::Report(ChangeEvent event) {
  if (!CanReport()) return event;
  return ReportAlways(std::move(event));
}

ChangeEvent CSetupItem::ReportAlways(ChangeEvent event) {
  if (!change_callback_) return event;
  const KeepAlive keep_alive(GetView());
  const CWidget* top = TopOf(&GetView());
  const ChangeCallback callback = change_callback_;  // The owner may set another.
  callback(owner_, event);
  if (TopOf(&GetView()) != top) owner_ = nullptr;
  return event;
}

VisualState CSetupItem::GetVisualState() const {
  return ResolveVisualState(state_ == ItemState::Disabled || locked_, hovered_, hot_);
}

void CSetupItem::UpdateAppearance() { ShowPanelColours(GetVisualState()); }

void CSetupItem::ShowPanelColours(VisualState state) {
  const auto show = [this](gfx::Color& shown, gfx::Color wanted) {
    if (wanted == gfx::kTransparent || wanted == shown) return;
    shown = wanted;
    GetView().Redraw();
  };
  show(panel_.frame, frame_colours_[state]);
  show(panel_.fill, fill_colours_[state]);
}

void CSetupItem::ShowTextColour(CWidget& text_view, VisualState state) const {
  const gfx::Color colour = text_colours_[state];
  if (colour != gfx::kTransparent) text_view.SetForegroundColor(colour);
}

void CSetupItem::ShowBackground(VisualState state) {
  const gfx::Color colour = backgrounds_[state];
  if (colour != gfx::kTransparent || state == VisualState::Normal) {
    GetView().SetBackgroundColor(colour);
  }
}

void CSetupItem::ApplyFont(CTextElement& text) const {
  if (font_) text.Style().font = font_;
  if (text_size_ != 0) text.Style().size = text_size_;
  if (squeeze_text_) text.Style().squeeze = true;
  text.GetView().Redraw();
}

void CSetupItem::AlignItemToAnchor(CWidget& content, const CWidget& child, const CWidget& viewport,
                                   int margin, Axis axis, Anchor anchor) {
  aligned_view_ = &content;
  alignment_start_ = PositionOf(content);
  alignment_end_ =
      AlignedPosition(content, child.GetBounds(), viewport.GetBounds(), margin, axis, anchor);
  alignment_.StartAnimation();
}

void CSetupItem::AlignItemToAnchorNow(CWidget& content, const CWidget& child,
                                      const CWidget& viewport, int margin, Anchor anchor) {
  StopAlignment();
  const gfx::Point end = AlignedPosition(content, child.GetBounds(), viewport.GetBounds(), margin,
                                         Axis::Vertical, anchor);
  content.SetY(end.y);
}

void CSetupItem::AnimateStep(double fraction) {
  CWidget* view = aligned_view_.get();
  if (!view) return;
  MoveView(*view, Interpolate(alignment_start_, alignment_end_, fraction));
}

bool CSetupItem::Holds(const CWidget* view) const { return view && view->IsWithin(&GetView()); }

CSetupItem* ItemOf(const CWidget* view) {
  return view && view->GetDelegate() ? view->GetDelegate()->AsSetupItem() : nullptr;
}

}  // namespace ui
