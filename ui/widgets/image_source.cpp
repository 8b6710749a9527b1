#include "ui/widgets/image_source.h"

#include "ui/runtime/view/widget.h"

namespace ui {

bool ImageSource::ShowIn(Widget& view) const {
  if (!IsSet()) return false;
  view.looks().SetDrawImage(true);
  view.looks().SetImageByGuid(file, id);
  return true;
}

}  // namespace ui
