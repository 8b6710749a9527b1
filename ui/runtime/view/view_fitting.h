#pragma once

#include <optional>

namespace ui {

// How a view sizes itself to its content, and whether its parent's layout moves it.
class ViewFitting {
 public:
  // The view follows the extent of its visible children: in both directions, or in one.
  // A text element's view follows its text instead.
  bool FitsToChildren() const { return fit_to_children_; }
  bool FitsWidth() const { return fit_width_; }
  bool FitsHeight() const { return fit_height_; }
  void SetFitToChildren(bool fit) { fit_to_children_ = fit; }
  void SetFitWidth(bool fit) { fit_width_ = fit; }
  void SetFitHeight(bool fit) { fit_height_ = fit; }
  bool IsActive() const { return fit_to_children_ || fit_width_ || fit_height_; }
  // Room kept beside the children, added to a fitted width.
  void SetWidthFitMargins(int left, int right) { width_fit_margins_ = left + right; }

  // The new width or height for children that reach this far; none when the view keeps its size.
  std::optional<int> FittedWidth(int children_right, int width) const;
  std::optional<int> FittedHeight(int children_bottom, int height) const;

  // A pinned view: layouts leave it where it is, and its moves do not relayout its parent.
  bool IsExcludedFromLayout() const { return excluded_from_layout_; }
  void SetExcludedFromLayout(bool excluded) { excluded_from_layout_ = excluded; }

 private:
  int width_fit_margins_ = 0;
  bool fit_to_children_ = false;
  bool fit_width_ = false;
  bool fit_height_ = false;
  bool excluded_from_layout_ = false;
};

}  // namespace ui
