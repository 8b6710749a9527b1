#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "gfx/bitmap.h"
#include "platform/bytes.h"
#include "platform/guid.h"
#include "platform/ref.h"
#include "ui/runtime/view/events.h"
#include "ui/runtime/view/layout.h"
#include "ui/runtime/view/ui_object.h"
#include "ui/runtime/view/view_fitting.h"
#include "ui/runtime/view/view_focus.h"
#include "ui/runtime/view/view_looks.h"
#include "ui/runtime/view/view_placement.h"

namespace ui {

class CountedSurface;
class Element;

// A view: a node of the screen's tree, with a cached picture of itself and, optionally, an element
// that gives it behaviour. A parent owns its children. The rest of what a view holds is kept in
// four parts. Fitting and focus are settings that a caller changes in place; the looks tell the
// view what each change means for the screen; the placement is read from its part and changed
// through the view, which relayouts, realigns and tells its listeners and its element.
class View final : public RefCounted, private ViewLooks::Owner {
 public:
  class ChildIterator {
   public:
    explicit ChildIterator(View* child) : child_(child) {}
    View& operator*() const { return *child_; }
    void operator++() { child_ = child_->next_sibling(); }
    bool operator==(const ChildIterator&) const = default;

    ChildIterator begin() const { return *this; }
    ChildIterator end() const { return ChildIterator(nullptr); }

   private:
    View* child_;
  };

  View();
  ~View() override;

  // ---- The tree. The first child is drawn first and lies underneath.

  View* parent() const { return parent_; }
  View* first_child() const { return first_child_.get(); }
  View* last_child() const { return last_child_; }
  View* next_sibling() const { return next_sibling_.get(); }
  View* previous_sibling() const { return previous_sibling_; }
  // For `for (View& child : view.Children())`; the loop must not remove the child it is at.
  ChildIterator Children() const { return ChildIterator(first_child()); }
  Element* element() const { return element_.get(); }
  bool IsWithin(const View* ancestor) const;  // Also true of the view itself.

  // A new view without an element as the last child; it inherits the foreground colour.
  View& CreateChild();
  // Takes the child from its parent, if it has one. Does not tell the layout: see NotifyChildAdded.
  void AddChild(View& child);
  void NotifyChildAdded(View& child);
  // Destroys the child with its subtree and elements, as soon as nobody else holds it.
  void RemoveChild(View& child);
  void RemoveFromParent();

  void BringChildToFront(View& child);
  void SendChildToBack(View& child);
  void Raise();
  void Lower();
  // Puts the children named first, in that order. Entries that are not children are skipped.
  void ReorderChildren(std::span<View* const> order);

  uint32_t id() const { return id_; }
  void SetId(uint32_t id) { id_ = id; }
  View* FindById(uint32_t id);  // Depth first, starting with this view.

  // ---- Place and size. X and y count from the origin view, normally the parent.

  const ViewPlacement& placement() const { return placement_; }
  int x() const { return placement_.x(); }
  int y() const { return placement_.y(); }
  int width() const { return placement_.width(); }
  int height() const { return placement_.height(); }
  // Each of these tells the listeners and the element, also when the value stays the same.
  void SetX(int x);
  void SetY(int y);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetPosition(int x, int y);
  void SetSize(int width, int height);

  gfx::Rect bounds() const { return placement_.bounds(); }  // On the screen.
  bool ContainsPoint(gfx::Point screen_point) const { return bounds().Contains(screen_point); }
  bool IntersectsScreen() const;

  void SetOriginView(View* view);
  void SetOriginForChildren(View* view) { origin_for_children_ = view; }
  void SetKeepOwnOrigin(bool keep) { keep_own_origin_ = keep; }

  void SetHorizontalAlignment(Alignment alignment);
  void SetVerticalAlignment(Alignment alignment);
  void SetHorizontalMargin(int margin) { placement_.SetHorizontalMargin(margin); }
  void SetVerticalMargin(int margin) { placement_.SetVerticalMargin(margin); }
  void ApplyAlignment();  // Of this view and everything below it.

  void SetKeepInsideClip(bool keep) { placement_.SetKeepInsideClip(keep); }
  View* ClipAncestor() const;  // The nearest that clips its children, else the root view.
  void EnsureInsideClip();

  // ---- Fitting and layout

  ViewFitting& fitting() { return fitting_; }
  const ViewFitting& fitting() const { return fitting_; }
  void FitToChildren();
  void OnChildChanged(bool relayout);

  Layout* layout() const { return layout_.get(); }
  void SetLayout(Ref<Layout> layout);  // Lays out at once. Null is ignored.
  void LayoutChanged();

  // ---- Looks

  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible);
  bool IsShown() const;  // Visible with all its ancestors, and under the root view.

  ViewLooks& looks() { return looks_; }
  const ViewLooks& looks() const { return looks_; }
  uint8_t EffectiveAlpha() const;                          // With the alpha of every ancestor.
  gfx::Rect Rotate(const gfx::Rect& screen_area) const;    // Covers where the rotation takes it.
  void SetImageFromPixels(Bytes pixels, const Guid& key);  // Of this view's width and height.

  // ---- Drawing

  void Redraw() override;      // Has the view painted again in the next pass.
  void Invalidate() override;  // Has the area of the view and its subtree composed again.
  void MarkDirty();
  void Paint();  // Brings the surfaces of the dirty views in this subtree up to date.
  void FreeSurfaces();
  bool IsHiddenOrOffScreen() const;
  const CountedSurface* surface() const { return surface_.get(); }
  std::span<gfx::Pixel> TouchPixels();  // For drawing into directly. Empty when memory runs out.

  // ---- Focus and pointer

  ViewFocus& focus() { return focus_; }
  const ViewFocus& focus() const { return focus_; }

  // The topmost descendant at the point that takes pointer input (any descendant, when
  // `input_only` is off), else this view if it contains the point.
  View* HitTest(gfx::Point screen_point, bool input_only = true);

  // The first view that can take the focus, from `start` along its siblings, looking into each
  // one's current child and then its other children.
  static View* FocusNext(View* start);
  static View* FocusPrevious(View* start);

  // While marking is on, moves the mark to the end of the chain of current children.
  void UpdateMarking();

  // ---- Events. Each goes to the element, and the view and its ancestors outlive the call.

  // Without an element these climb to the parent...
  void OnPointerDown(const PointerEvent& event);
  void OnPointerUp(const PointerEvent& event);
  void OnClickedAway(const PointerEvent& event);
  void OnPointerOver(const PointerEvent& event);
  void OnPointerLeave(const PointerEvent& event);
  // ...and these stop here.
  void OnClick(const PointerEvent& event);
  void OnThirdButton(const PointerEvent& event);
  void OnPointerDrag(const PointerEvent& event);
  bool OnKey(ActionKind action);
  void OnTimer(uint32_t id);
  void FocusGained();
  void FocusLost();

  void HandleNotify(Notify code);
  void PostNotify(Notify code);       // To the nearest ancestor that has an element.
  void BroadcastNotify(Notify code);  // To this view and everything below it.

  // See also Element::Listen.
  void AddListener(Ref<UiObject> listener, ViewChange mask);
  void RemoveListener(const UiObject& listener);
  void NotifyListeners(ViewChange change);

 private:
  friend class Compositor;
  friend class Element;

  struct Listener {
    Ref<UiObject> object;
    ViewChange mask;
  };
  using ChangeHandlerMethod = void (Element::*)();
  using PlacementSetter = void (ViewPlacement::*)(int);

  void Link(View& child, View* before);
  Ref<View> Unlink(View& child);
  void MoveChild(View& child, View* before);
  void Move(int old_value, int value, PlacementSetter set, ViewChange change,
            ChangeHandlerMethod handler);
  void Resize(int old_value, int value, PlacementSetter set, ViewChange change,
              ChangeHandlerMethod handler);
  void ReportChange(ViewChange change, ChangeHandlerMethod handler, bool changed);
  gfx::Point PlaceOnScreen() const;
  void FollowOrigin();
  void UpdateScreenPositions();
  // ViewLooks::Owner
  void DropSnapshot() override;
  void StartBlurringBackground() override;
  CountedSurface& EnsureSurface();
  void PaintSurface();
  void InvalidateSnapshotChain();
  gfx::Rect SubtreeExtent() const;

  View* parent_ = nullptr;
  Ref<View> first_child_;
  View* last_child_ = nullptr;
  Ref<View> next_sibling_;
  View* previous_sibling_ = nullptr;
  Ref<Element> element_;
  Ref<Layout> layout_;
  std::vector<Listener> listeners_;
  uint32_t id_ = 0;
  Weak<View> origin_view_;
  Weak<View> origin_for_children_;
  bool keep_own_origin_ = false;

  ViewPlacement placement_;
  ViewFitting fitting_;
  ViewLooks looks_{*this};
  ViewFocus focus_;

  bool visible_ = true;
  bool dirty_ = false;
  std::unique_ptr<CountedSurface> surface_;
  std::unique_ptr<CountedSurface> snapshot_;  // Null while it is stale.
  gfx::Rect composed_extent_;                 // The compositor's, for the areas of one flush.
};

// Holds a view and all its ancestors, with their elements and children, while a handler runs that
// may tear the page down. Keys, pointer events, notifications, view timers and listeners already
// run under one; a callback timer or an animation that calls out takes its own.
class KeepAlive {
 public:
  explicit KeepAlive(View& view);

 private:
  std::vector<Ref<View>> chain_;
};

// The view that most recently became hot; null once that view is gone.
View* CurrentHotView();
void SetCurrentHotView(View* view);

}  // namespace ui
