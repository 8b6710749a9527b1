#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "gfx/bitmap.h"
#include "gfx/mask.h"
#include "platform/bytes.h"
#include "platform/guid.h"
#include "platform/ref.h"
#include "ui/runtime/images/image_id.h"
#include "ui/runtime/view/events.h"
#include "ui/runtime/view/layout.h"
#include "ui/runtime/view/ui_object.h"

namespace ui {

class CountedSurface;
class Element;

enum class Alignment { Start = 0, Centre = 1, End = 2, None = 3 };

// A view: a node of the screen's tree, with a place, a size, a cached picture of itself and,
// optionally, an element that gives it behaviour. A parent owns its children.
class Widget final : public RefCounted {
 public:
  class ChildIterator {
   public:
    explicit ChildIterator(Widget* child) : child_(child) {}
    Widget& operator*() const { return *child_; }
    void operator++() { child_ = child_->GetNextSibling(); }
    bool operator==(const ChildIterator&) const = default;

    ChildIterator begin() const { return *this; }
    ChildIterator end() const { return ChildIterator(nullptr); }

   private:
    Widget* child_;
  };

  Widget();
  ~Widget() override;

  // ---- The tree. The first child is drawn first and lies underneath.

  Widget* GetParent() const { return parent_; }
  Widget* GetFirstChild() const { return first_child_.get(); }
  Widget* GetLastChild() const { return last_child_; }
  Widget* GetNextSibling() const { return next_sibling_.get(); }
  Widget* GetPreviousSibling() const { return previous_sibling_; }
  // For `for (Widget& child : view.Children())`; the loop must not remove the child it is at.
  ChildIterator Children() const { return ChildIterator(GetFirstChild()); }
  Element* GetDelegate() const { return delegate_.get(); }
  bool IsWithin(const Widget* ancestor) const;  // Also true of the view itself.

  // A new view without an element as the last child; it inherits the foreground colour.
  Widget& CreateChild();
  // Takes the child from its parent, if it has one. Does not tell the layout: see NotifyChildAdded.
  void AddChild(Widget& child);
  void NotifyChildAdded(Widget& child);
  // Destroys the child with its subtree and elements, as soon as nobody else holds it.
  void RemoveChild(Widget& child);
  void RemoveFromParent();

  void BringChildToFront(Widget& child);
  void SendChildToBack(Widget& child);
  void Raise();
  void Lower();
  // Puts the children named first, in that order. Entries that are not children are skipped.
  void ReorderChildren(std::span<Widget* const> order);

  uint32_t GetId() const { return id_; }
  void SetId(uint32_t id) { id_ = id; }
  Widget* FindById(uint32_t id);  // Depth first, starting with this view.

  // ---- Place and size. X and y count from the origin view, normally the parent.

  int GetX() const { return position_.x; }
  int GetY() const { return position_.y; }
  int GetWidth() const { return width_; }
  int GetHeight() const { return height_; }
  void SetX(int x);
  void SetY(int y);
  void SetWidth(int width);
  void SetHeight(int height);
  void SetPosition(int x, int y);
  void SetSize(int width, int height);

  int GetScreenX() const { return screen_position_.x; }
  int GetScreenY() const { return screen_position_.y; }
  gfx::Rect GetBounds() const {  // On the screen.
    return gfx::Rect::FromSize(GetScreenX(), GetScreenY(), width_, height_);
  }
  bool ContainsPoint(gfx::Point screen_point) const { return GetBounds().Contains(screen_point); }
  bool IntersectsScreen() const;

  void SetOriginView(Widget* view);
  void SetOriginForChildren(Widget* view) { origin_for_children_ = view; }
  void SetKeepOwnOrigin(bool keep) { keep_own_origin_ = keep; }

  // ---- Layout

  Alignment GetHorizontalAlignment() const { return horizontal_alignment_; }
  Alignment GetVerticalAlignment() const { return vertical_alignment_; }
  void SetHorizontalAlignment(Alignment alignment);
  void SetVerticalAlignment(Alignment alignment);
  int GetHorizontalMargin() const { return margin_.x; }
  int GetVerticalMargin() const { return margin_.y; }
  void SetHorizontalMargin(int margin) { margin_.x = margin; }
  void SetVerticalMargin(int margin) { margin_.y = margin; }
  void ApplyAlignment();  // Of this view and everything below it.

  // The view follows the extent of its visible children; a text element's view follows its text.
  bool FitsToChildren() const { return fit_to_children_; }
  bool FitsWidth() const { return fit_width_; }
  bool FitsHeight() const { return fit_height_; }
  void SetFitToChildren(bool fit) { fit_to_children_ = fit; }
  void SetFitWidth(bool fit) { fit_width_ = fit; }
  void SetFitHeight(bool fit) { fit_height_ = fit; }
  void SetWidthFitMargins(int left, int right) { width_fit_margins_ = left + right; }
  void FitToChildren();
  void OnChildChanged(bool relayout);

  Layout* GetLayout() const { return layout_.get(); }
  void SetLayout(Ref<Layout> layout);  // Lays out at once. Null is ignored.
  void LayoutChanged();
  // A pinned view: layouts leave it where it is.
  bool IsExcludedFromLayout() const { return excluded_from_layout_; }
  void SetExcludedFromLayout(bool excluded) { excluded_from_layout_ = excluded; }

  void SetKeepInsideClip(bool keep) { keep_inside_clip_ = keep; }
  Widget* ClipAncestor() const;  // The nearest that clips its children, else the root view.
  void EnsureInsideClip();

  // ---- Looks. Only a drawable view is painted; setting a colour, or turning on the image or a
  // pass, makes it drawable.

  bool IsVisible() const { return visible_; }
  void SetVisible(bool visible);
  bool IsShown() const;  // Visible with all its ancestors, and under the root view.
  bool IsDrawable() const { return drawable_; }
  void SetDrawable(bool drawable) { drawable_ = drawable; }
  bool ClipsChildren() const { return clip_children_; }
  void SetClipChildren(bool clip);

  uint8_t GetAlpha() const { return alpha_; }
  uint8_t GetEffectiveAlpha() const;
  void SetAlpha(uint8_t alpha);
  gfx::Color GetBackgroundColor() const { return background_; }
  gfx::Color GetForegroundColor() const { return foreground_; }
  void SetBackgroundColor(gfx::Color color);
  void SetForegroundColor(gfx::Color color);

  // Which parts of its panel the element paints. A text element's shadow pass is its drop shadow.
  bool HasShadowPass() const { return shadow_pass_; }
  bool HasFramePass() const { return frame_pass_; }
  bool HasFillPass() const { return fill_pass_; }
  void SetShadowPass(bool on) { SetDrawingFlag(shadow_pass_, on); }
  void SetFramePass(bool on) { SetDrawingFlag(frame_pass_, on); }
  void SetFillPass(bool on) { SetDrawingFlag(fill_pass_, on); }

  // The image is stretched over the whole view, while DrawsImage is on.
  const gfx::Bitmap* GetImage() const { return image_.get(); }
  void SetImage(Ref<gfx::Bitmap> image);
  void SetImageByGuid(const Guid& file, ImageId id);
  void SetImageByFileName(std::string_view url);
  void SetImageFromPixels(Bytes pixels, const Guid& key);  // Of this view's width and height.
  bool DrawsImage() const { return draw_image_; }
  void SetDrawImage(bool draw) { SetDrawingFlag(draw_image_, draw); }

  // Clockwise, with the subtree, about a point in view coordinates.
  int GetRotation() const { return rotation_; }
  gfx::Rect Rotate(const gfx::Rect& screen_area) const;  // Covers where the rotation takes it.
  void SetRotation(int degrees);
  void SetRotationCentre(gfx::Point centre);

  gfx::BlurStyle GetBlurStyle() const { return blur_style_; }
  void SetBlurStyle(gfx::BlurStyle style) { blur_style_ = style; }
  // How far around its bounds the view is recomposed; 0 for no shadow.
  void SetShadowSize(int size);
  void SetScale(float scale);
  void SetColorMatrix(const gfx::ColorMatrix* matrix);  // Copied. Null turns it off.
  bool BlursBackground() const { return blur_background_; }
  void SetBlurBackground(bool blur);
  void SetSnapshotMode(bool on);  // The subtree is composed from one cached bitmap.
  void SetOpaqueSurface(bool opaque) { opaque_surface_ = opaque; }
  void SetKeepSurfaceContents(bool keep) { keep_surface_contents_ = keep; }

  // ---- Drawing

  void Redraw();      // Has the view painted again in the next pass.
  void Invalidate();  // Has the area of the view and its subtree composed again.
  void MarkDirty();
  void Paint();  // Brings the surfaces of the dirty views in this subtree up to date.
  void FreeSurfaces();
  bool IsHiddenOrOffScreen() const;
  const CountedSurface* GetSurface() const { return surface_.get(); }
  std::span<gfx::Pixel> GetPixelBuffer();  // Empty when memory runs out.

  // ---- Focus and pointer

  bool IsFocusable() const { return focusable_; }
  bool IsEnabled() const { return enabled_; }
  bool RedirectsKeys() const { return key_redirect_; }
  void SetFocusable(bool focusable) { focusable_ = focusable; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  void SetKeyRedirect(bool redirect) { key_redirect_ = redirect; }
  void SetTakesPointerInput(bool takes) { takes_pointer_input_ = takes; }

  // The topmost descendant at the point that takes pointer input (any descendant, when
  // `input_only` is off), else this view if it contains the point.
  Widget* HitTest(gfx::Point screen_point, bool input_only = true);

  // The first view that can take the focus, from `start` along its siblings, looking into each
  // one's current child and then its other children.
  static Widget* FocusNext(Widget* start);
  static Widget* FocusPrevious(Widget* start);

  // The link towards the focused item. It clears itself when the linked view dies.
  Widget* GetCurrentChild() const { return current_child_.get(); }
  void SetCurrentChild(Widget* view) { current_child_ = view; }
  // While marking is on, UpdateMarking moves the mark to the end of the chain of current children.
  void SetMarkingOn(bool on) { marking_on_ = on; }
  bool IsMarked() const { return marked_; }
  void SetMarked(bool marked) { marked_ = marked; }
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

  void Link(Widget& child, Widget* before);
  Ref<Widget> Unlink(Widget& child);
  void MoveChild(Widget& child, Widget* before);
  void Move(int& coordinate, int value, ViewChange change, ChangeHandlerMethod handler);
  void Resize(int& side, int value, ViewChange change, ChangeHandlerMethod handler);
  void ReportChange(ViewChange change, ChangeHandlerMethod handler, bool changed);
  gfx::Point PlaceOnScreen() const;
  gfx::PointF PivotOnScreen() const;
  void FollowOrigin();
  void UpdateScreenPositions();
  void SetDrawingFlag(bool& flag, bool on);
  template <typename T>
  void SetComposition(T& property, T value);
  CountedSurface& EnsureSurface();
  void PaintSurface();
  void InvalidateSnapshotChain();
  gfx::Rect SubtreeExtent() const;

  Widget* parent_ = nullptr;
  Ref<Widget> first_child_;
  Widget* last_child_ = nullptr;
  Ref<Widget> next_sibling_;
  Widget* previous_sibling_ = nullptr;
  Ref<Element> delegate_;
  Ref<Layout> layout_;
  std::vector<Listener> listeners_;
  uint32_t id_ = 0;

  gfx::Point position_;
  gfx::Point screen_position_;
  int width_ = 0;
  int height_ = 0;
  Weak<Widget> origin_view_;
  Weak<Widget> origin_for_children_;
  bool keep_own_origin_ = false;

  Alignment horizontal_alignment_ = Alignment::None;
  Alignment vertical_alignment_ = Alignment::None;
  gfx::Point margin_;
  int width_fit_margins_ = 0;
  bool fit_to_children_ = false;
  bool fit_width_ = false;
  bool fit_height_ = false;
  bool excluded_from_layout_ = false;
  bool keep_inside_clip_ = false;

  bool visible_ = true;
  bool drawable_ = false;
  bool dirty_ = false;
  bool clip_children_ = false;
  bool shadow_pass_ = false;
  bool frame_pass_ = true;
  bool fill_pass_ = true;
  bool draw_image_ = false;
  bool blur_background_ = false;
  bool snapshot_mode_ = false;
  bool opaque_surface_ = false;
  bool keep_surface_contents_ = false;
  uint8_t alpha_ = gfx::kOpaque;
  gfx::Color background_ = gfx::kTransparent;
  gfx::Color foreground_ = gfx::kTransparent;
  int rotation_ = 0;
  gfx::Point rotation_centre_;
  int shadow_size_ = 0;
  float scale_ = 1;
  gfx::BlurStyle blur_style_ = gfx::BlurStyle::Normal;
  std::unique_ptr<gfx::ColorMatrix> color_matrix_;
  Ref<gfx::Bitmap> image_;
  std::unique_ptr<CountedSurface> surface_;
  std::unique_ptr<CountedSurface> snapshot_;  // Null while it is stale.
  gfx::Rect composed_extent_;                 // The compositor's, for the areas of one flush.

  bool focusable_ = false;
  bool enabled_ = false;
  bool key_redirect_ = false;
  bool takes_pointer_input_ = false;
  bool marking_on_ = false;
  bool marked_ = false;
  Weak<Widget> current_child_;
  Weak<Widget> marked_view_;
};

// Holds a view and all its ancestors, with their elements and children, while a handler runs that
// may tear the page down. Keys, pointer events, notifications, view timers and listeners already
// run under one; a callback timer or an animation that calls out takes its own.
class KeepAlive {
 public:
  explicit KeepAlive(Widget& view);

 private:
  std::vector<Ref<Widget>> chain_;
};

// The view that most recently became hot; null once that view is gone.
Widget* CurrentHotView();
void SetCurrentHotView(Widget* view);

}  // namespace ui
