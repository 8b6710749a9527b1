#include "ui/widgets/containers/scroll_viewport.h"

#include <algorithm>

#include "ui/widgets/layouts/axis.h"

namespace ui {
namespace {

constexpr int kThumbDistanceFromEdge = 10;
constexpr int kThumbWidth = 3;
constexpr int kLengthOfVanishingThumb = 10;

}  // namespace

ScrollViewport::ScrollViewport(View& parent, DragAxes axes)
    : Element(parent),
      has_thumb_(axes == DragAxes::Vertical),
      thumb_(view().CreateChild()),
      content_(view().CreateChild()),
      scroller_(content_, axes) {
  view().looks().SetClipChildren(true);
  view().focus().SetTakesPointerInput(true);
  thumb_.looks().SetBackgroundColour(gfx::kWhite);
  Listen(content_, ViewChange::Width | ViewChange::Height, [this] { UpdateOffsets(); });
  Listen(content_, ViewChange::Y, [this] {
    UpdateThumb();
    UpdateCutRows();
  });
  UpdateOffsets();
}

gfx::Rect ScrollViewport::Thumb() const {
  const int height = view().height();
  const int content = content_.height();
  if (!has_thumb_ || height <= 0 || content <= height) return {};

  int length = height - (content - height) * height / content;
  if (length == 0) length = kLengthOfVanishingThumb;
  const int top = std::min(std::max(-content_.y() * height / content, 0), height - length);
  return gfx::Rect::FromSize(view().width() - kThumbDistanceFromEdge, top, kThumbWidth, length);
}

void ScrollViewport::OnPointerDown(const PointerEvent&) {
  // The event's coordinates are those of whichever row was pressed. The zone that grabs the thumb
  // lies one pixel right of and below its picture.
  const gfx::Rect grip =
      Thumb().Moved(view().placement().screen_x() + 1, view().placement().screen_y() + 1);
  scroller_.Mover().SetScaledVerticalDrag(grip.Contains(Inputs().pointer_position()));
  scroller_.Press();
}

void ScrollViewport::OnPointerUp(const PointerEvent& event) {
  scroller_.Release();
  Element::OnPointerUp(event);
}

// The viewport only passes on what its list acts on: navigation, scrolling and the focus.
void ScrollViewport::HandleNotify(Notify code) {
  switch (code) {
    case Notify::Rearrange:
    case Notify::Left:
    case Notify::Right:
    case Notify::Up:
    case Notify::Down:
    case Notify::ScrollIntoView:
    case Notify::Tab:
    case Notify::ShiftTab:
    case Notify::PageUp:
    case Notify::PageDown:
    case Notify::Home:
    case Notify::End:
    case Notify::HotOn:
    case Notify::HotOff:
      return view().PostNotify(code);
    default:
      return;
  }
}

void ScrollViewport::UpdateOffsets() {
  const gfx::Point lowest{view().width() - content_.width(), view().height() - content_.height()};
  DragMover& mover = scroller_.Mover();
  mover.Bounds().x = {lowest.x, 0};
  mover.Bounds().y = {lowest.y, 0};
  // Content that shrank while scrolled would leave the viewport empty.
  if (lowest.x > lowest_position_.x || lowest.y > lowest_position_.y) {
    mover.MoveTo(PositionOf(content_));
  }
  lowest_position_ = lowest;
  UpdateThumb();
  UpdateCutRows();
}

void ScrollViewport::SetWholeRowsOnly(bool whole) {
  whole_rows_only_ = whole;
  UpdateCutRows();
}

void ScrollViewport::UpdateCutRows() {
  const int height = view().height();
  for (View& row : content_.Children()) {
    const int top = content_.y() + row.y();
    const int bottom = top + row.height();
    // A row that could never be wholly in sight is drawn as far as it goes.
    const bool cut = whole_rows_only_ && row.height() <= height &&
                     ((top < 0 && bottom > 0) || (top < height && bottom > height));
    row.looks().SetAlpha(cut ? 0 : gfx::kOpaque);
  }
}

void ScrollViewport::UpdateThumb() {
  const gfx::Rect thumb = Thumb();
  MoveView(thumb_, thumb.TopLeft());
  ResizeView(thumb_, {thumb.Width(), thumb.Height()});
}

}  // namespace ui
