#pragma once

#include <optional>

#include "gfx/geometry.h"
#include "ui/runtime/input/input_manager.h"

namespace ui {

class View;

enum class DragAxes { Horizontal, Vertical, Both };

struct Limits {
  // Where the two cross, the maximum holds.
  int Clamp(int value) const;

  std::optional<int> minimum = std::nullopt;
  std::optional<int> maximum = std::nullopt;
};

// How far a drag may take a view's position or size.
struct DragBounds {
  gfx::Point Clamp(gfx::Point point) const { return {x.Clamp(point.x), y.Clamp(point.y)}; }
  bool AllowsX() const { return axes != DragAxes::Vertical; }
  bool AllowsY() const { return axes != DragAxes::Horizontal; }

  DragAxes axes = DragAxes::Both;
  Limits x = {};
  Limits y = {};
};

// Follows the pointer from a press to its release on behalf of one view, which must outlive it.
class PointerDrag : private PointerListener {
 public:
  bool IsActive() const { return active_; }
  DragBounds& Bounds() { return bounds_; }

 protected:
  explicit PointerDrag(View& view) : view_(view) {}

  void Begin();
  void End();
  // How far the pointer is from where it was pressed.
  gfx::Point Travel() const;
  virtual void Follow() = 0;

  View& view_;
  DragBounds bounds_;

 private:
  void OnPointerMove(gfx::Point point) override;

  gfx::Point press_;
  bool active_ = false;
};

}  // namespace ui
