#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "platform/ref.h"
#include "ui/runtime/view/view.h"

namespace gfx {
class Canvas;
}

namespace ui {

class TextElement;

// Names a class of elements. Tags are compared by address and say nothing of base classes:
//   static constexpr ClassTag kClassTag{"TreeNodeContainer"};
struct ClassTag {
  std::string_view name;
};

// The behaviour of a view. The view owns its element and the parent view owns the view, so an
// element lives until its view is removed from the tree:
//
//   TextElement& title = Create<TextElement>(page.view());
//
// An element may keep plain references to the elements below it. Anything else holds a Weak, never
// a Ref. An element is destroyed before its view's children are.
class Element : public RefCounted {
 public:
  View& view() const { return view_; }

  // In view coordinates, over the view's background colour and image.
  virtual void Paint(gfx::Canvas&) {}

  // Unless overridden, these climb to the parent view.
  virtual void OnPointerDown(const PointerEvent& event);
  virtual void OnPointerUp(const PointerEvent& event);
  virtual void OnClickedAway(const PointerEvent& event);
  virtual void OnClick(const PointerEvent& event);
  virtual void OnThirdButton(const PointerEvent& event);
  virtual void OnPointerEnter(const PointerEvent& event);  // With every move over the view.
  virtual void OnPointerLeave(const PointerEvent& event);

  virtual void OnDrag(const PointerEvent&) {}

  // True when the action was used up.
  virtual bool HandleAction(ActionKind) { return false; }
  virtual void SetHotOn() {}   // The view gained the focus.
  virtual void SetHotOff() {}  // The view lost it.

  // Called by every setter, also when the value stays the same.
  virtual void OnXChanged() {}
  virtual void OnYChanged() {}
  virtual void OnWidthChanged() {}
  virtual void OnHeightChanged() {}

  virtual void OnTimer(uint32_t /*id*/) {}
  virtual void HandleNotify(Notify) {}
  virtual void SyncViewFlag() {}  // The view's mark changed.

  // Null unless the element shows a text. Lets a caller read the screen without knowing the
  // classes.
  virtual TextElement* AsTextElement() { return nullptr; }
  // Null unless the element is an item of the setup pages.
  virtual class SetupItem* AsSetupItem() { return nullptr; }

  bool IsKindOf(const ClassTag& tag) const { return class_tag_ == &tag; }
  const ClassTag* class_tag() const { return class_tag_; }

  // This element as a T, when it carries T's own tag.
  template <typename T>
  T* As() {
    return IsKindOf(T::kClassTag) ? static_cast<T*>(this) : nullptr;
  }

 protected:
  // Makes a view as the last child of `parent` and hands this element to it.
  explicit Element(View& parent);

  void SetClassTag(const ClassTag& tag) { class_tag_ = &tag; }

  // Calls `update` late in every loop pass in which `view` reported one of `changes`, for as long
  // as both that view and this element live. The result is only needed for RemoveListener.
  UiObject& Listen(View& view, ViewChange changes, std::function<void()> update);

 private:
  View& view_;
  const ClassTag* class_tag_ = nullptr;
};

// The one way to make an element. T's constructor takes the parent view first.
template <typename T, typename... Arguments>
T& Create(View& parent, Arguments&&... arguments) {
  return *MakeRef<T>(parent, std::forward<Arguments>(arguments)...);
}

}  // namespace ui
