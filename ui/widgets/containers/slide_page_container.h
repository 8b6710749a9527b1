#pragma once

#include "ui/widgets/containers/page_container.h"

namespace ui {

// The page of a popup: the arrow keys and Tab go round its children and never leave it.
class CSlidePageContainer : public CPageContainer {
 public:
  using CPageContainer::CPageContainer;

  void HandleNotify(Notify code) override;
};

}  // namespace ui
