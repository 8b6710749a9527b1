#pragma once

#include "platform/ref.h"

namespace ui {

class Widget;

// Places the children of the view that it is set on.
class Layout : public RefCounted {
 public:
  virtual void Relayout(Widget& view) = 0;

  // Runs only when somebody calls Widget::NotifyChildAdded.
  virtual void OnChildAdded(Widget& view, Widget& /*child*/) { Relayout(view); }

  // The child is no longer among the view's children, but still alive.
  virtual void OnChildRemoved(Widget& view, Widget& /*child*/) { Relayout(view); }

  // For layouts that keep an order of their own.
  virtual void InsertChild(Widget& /*child*/) {}
  virtual void ApplyChildOrder(Widget& /*view*/) {}
};

}  // namespace ui
