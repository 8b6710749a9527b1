#pragma once

#include "ui/runtime/time/timer_manager.h"
#include "ui/widgets/containers/container_item.h"

namespace ui {

// Values of Attribute::NavigationMode: what a page does with the arrow keys that its items hand up.
// A key that "leaves" goes to the enclosing container.
enum class NavigationMode {
  Wrap = 0,           // All four move the focus and wrap.
  Linear = 1,         // All four move it, and leave at the ends. The default.
  TabCycle = 2,       // Left and Right move it and leave at the ends; Tab goes round.
  RowDownLeaves = 3,  // Left and Right wrap; Down leaves.
  RowUpLeaves = 4,    // Left and Right wrap; Up leaves.
  RowBothLeave = 5,   // Left and Right wrap; Up and Down leave.
  ClosedRow = 6,      // Left and Right stop at the ends; nothing leaves.
  PassThrough = 7,    // Everything leaves.
  // A whole screen of groups: Up and Down go on into the group before or after, wrapping, and Tab
  // goes round every item of every group in reading order. Left and Right as TabCycle.
  EveryItem = 8,
};

enum class PageTransition {
  SlideIn,  // From one page width to the right.
  FadeOut,  // The page ends up hidden.
};

// A screen, a part of one or a popup. Its items are children of its own view and keep the places
// that they are given. It reports Tick, and offers its owner every key that nothing else used.
class PageContainer : public ContainerItem {
 public:
  static constexpr ClassTag kClassTag{"PageContainer"};

  explicit PageContainer(View& parent);
  ~PageContainer() override;

  // Every transition ends where the page stood before its first one.
  void StartTransition(PageTransition transition = PageTransition::SlideIn);
  // Ends a running transition at once; otherwise does nothing.
  void OnTransitionEnded();
  bool IsInTransition() const { return transition_.has_value(); }

  View* ChildHost() override { return &view(); }
  void ApplyAttributes(AttributeList attributes) override;
  bool HandleAction(ActionKind action) override;
  void HandleNotify(Notify code) override;
  void OnTimer(uint32_t) override { ReportAlways({ChangeKind::Tick}); }

 private:
  void OnTransitionStep(double fraction);
  bool MoveFocusInList(ActionKind action);
  bool FocusLastItem();
  void Navigate(Notify code);
  bool IsOnDesktop() const;

  NavigationMode navigation_mode_ = NavigationMode::Linear;
  Timer tick_;
  Animation animation_;
  std::optional<PageTransition> transition_;
  std::optional<gfx::Point> home_;
};

}  // namespace ui
