#pragma once

#include "platform/ref.h"

namespace ui {

class CWidget;

// Places the children of the view that it is set on.
class Layout : public RefCounted {
 public:
  virtual void Relayout(CWidget& view) = 0;

  // Runs only when somebody calls CWidget::NotifyChildAdded.
  virtual void OnChildAdded(CWidget& view, CWidget& /*child*/) { Relayout(view); }

  // The child is no longer among the view's children, but still alive.
  virtual void OnChildRemoved(CWidget& view, CWidget& /*child*/) { Relayout(view); }

  // For layouts that keep an order of their own.
  virtual void InsertChild(CWidget& /*child*/) {}
  virtual void ApplyChildOrder(CWidget& /*view*/) {}
};

}  // namespace ui
