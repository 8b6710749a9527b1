#include "ui/widgets/image_source.h"

#include "ui/runtime/view/view.h"

namespace ui {

bool ImageSource::ShowIn(View& view) const {
  if (!IsSet()) return false;
  view.looks().SetDrawImage(true);
  view.looks().SetImageByGuid(file, id);
  return true;
}

}  // namespace ui
