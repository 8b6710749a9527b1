#pragma once

#include <optional>

#include "gfx/geometry.h"

namespace ui {

enum class Alignment { Start = 0, Centre = 1, End = 2, None = 3 };

// Where a view stands and how large it is: its place relative to its origin view, where that puts
// it on the screen, and how it aligns itself within its parent. A plain value; the view that owns
// it makes every change and tells whoever needs to know.
class ViewPlacement {
 public:
  int x() const { return position_.x; }
  int y() const { return position_.y; }
  int width() const { return width_; }
  int height() const { return height_; }
  void SetX(int x) { position_.x = x; }
  void SetY(int y) { position_.y = y; }
  void SetWidth(int width) { width_ = width; }
  void SetHeight(int height) { height_ = height; }

  // Where the origin view's screen position, plus this place, puts the view.
  int screen_x() const { return screen_position_.x; }
  int screen_y() const { return screen_position_.y; }
  gfx::Point screen_position() const { return screen_position_; }
  void SetScreenPosition(gfx::Point position) { screen_position_ = position; }
  gfx::Point PlaceOn(gfx::Point origin) const {
    return {origin.x + position_.x, origin.y + position_.y};
  }
  gfx::Rect bounds() const {  // On the screen.
    return gfx::Rect::FromSize(screen_position_.x, screen_position_.y, width_, height_);
  }

  // A margin counts from the edge that the view aligns to; a centred view ignores it.
  Alignment horizontal_alignment() const { return horizontal_alignment_; }
  Alignment vertical_alignment() const { return vertical_alignment_; }
  int horizontal_margin() const { return margin_.x; }
  int vertical_margin() const { return margin_.y; }
  void SetHorizontalAlignment(Alignment alignment) { horizontal_alignment_ = alignment; }
  void SetVerticalAlignment(Alignment alignment) { vertical_alignment_ = alignment; }
  void SetHorizontalMargin(int margin) { margin_.x = margin; }
  void SetVerticalMargin(int margin) { margin_.y = margin; }
  // The x or y that alignment within a parent of this size gives; none while it is not aligned.
  std::optional<int> AlignedX(int parent_width) const;
  std::optional<int> AlignedY(int parent_height) const;

  // A popup that must stay within the clip of its ancestors.
  bool KeepsInsideClip() const { return keep_inside_clip_; }
  void SetKeepInsideClip(bool keep) { keep_inside_clip_ = keep; }
  // How far the view must move to lie inside `clip`; where it cannot, its top left edges win.
  gfx::Point ShiftInside(const gfx::Rect& clip) const;

 private:
  gfx::Point position_;
  gfx::Point screen_position_;
  int width_ = 0;
  int height_ = 0;
  Alignment horizontal_alignment_ = Alignment::None;
  Alignment vertical_alignment_ = Alignment::None;
  gfx::Point margin_;
  bool keep_inside_clip_ = false;
};

}  // namespace ui
