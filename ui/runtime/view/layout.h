#pragma once

#include "platform/ref.h"

namespace ui {

class View;

// Places the children of the view that it is set on.
class Layout : public RefCounted {
 public:
  virtual void Relayout(View& view) = 0;

  // Runs only when somebody calls View::NotifyChildAdded.
  virtual void OnChildAdded(View& view, View& /*child*/) { Relayout(view); }

  // The child is no longer among the view's children, but still alive.
  virtual void OnChildRemoved(View& view, View& /*child*/) { Relayout(view); }

  // For layouts that keep an order of their own.
  virtual void InsertChild(View& /*child*/) {}
  virtual void ApplyChildOrder(View& /*view*/) {}
};

}  // namespace ui
