#include "engine/textui/controls/control_factory.h"

#include "engine/textui/controls/date_time_control.h"
#include "engine/textui/controls/numeric_control.h"
#include "engine/textui/controls/ordered_list_control.h"
#include "engine/textui/controls/password_control.h"
#include "engine/textui/controls/static_controls.h"
#include "engine/textui/controls/string_control.h"

namespace textui {

std::unique_ptr<PageControl> CreateControl(CApplication& application,
                                           const engine::Control& record) {
  using engine::ControlKind;
  switch (record.kind) {
    case ControlKind::Reference:
      return std::make_unique<CSubmenuControl>(application, record);
    case ControlKind::Label:
      return std::make_unique<CLabelControl>(application, record);
    case ControlKind::Text:
      return std::make_unique<CTextControl>(application, record);
    case ControlKind::Subtitle:
      return std::make_unique<CHeadingControl>(application, record);
    case ControlKind::Action:
      return std::make_unique<CActionControl>(application, record);
    case ControlKind::ResetButton:
      return std::make_unique<CResetControl>(application, record);
    case ControlKind::Date:
      return std::make_unique<CDateControl>(application, record);
    case ControlKind::Time:
      return std::make_unique<CTimeControl>(application, record);
    case ControlKind::OneOf:
    case ControlKind::Checkbox:
      return std::make_unique<COptionControl>(application, record);
    case ControlKind::OrderedList:
      return std::make_unique<COrderedListControl>(application, record);
    case ControlKind::Numeric:
      return std::make_unique<CNumericControl>(application, record);
    case ControlKind::String:
      return std::make_unique<CStringControl>(application, record);
    case ControlKind::Password:
      return std::make_unique<CPasswordControl>(application, record);
    default:
      return nullptr;
  }
}

}  // namespace textui
