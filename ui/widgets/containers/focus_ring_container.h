#pragma once

#include "ui/widgets/containers/page_container.h"

namespace ui {

// The page of a popup: the arrow keys and Tab go round its children and never leave it.
class FocusRingContainer : public PageContainer {
 public:
  using PageContainer::PageContainer;

  void HandleNotify(Notify code) override;
};

}  // namespace ui
