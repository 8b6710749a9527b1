#include "engine/textui/controls/control_factory.h"

#include "engine/textui/controls/date_time_control.h"
#include "engine/textui/controls/numeric_control.h"
#include "engine/textui/controls/ordered_list_control.h"
#include "engine/textui/controls/password_control.h"
#include "engine/textui/controls/static_controls.h"
#include "engine/textui/controls/string_control.h"

namespace textui {

std::unique_ptr<PageControl> CreateControl(Application& application,
                                           const engine::Control& record) {
  using engine::ControlKind;
  switch (record.kind) {
    case ControlKind::Reference:
      return std::make_unique<SubmenuControl>(application, record);
    case ControlKind::Label:
      return std::make_unique<LabelControl>(application, record);
    case ControlKind::Text:
      return std::make_unique<TextControl>(application, record);
    case ControlKind::Subtitle:
      return std::make_unique<HeadingControl>(application, record);
    case ControlKind::Action:
      return std::make_unique<ActionControl>(application, record);
    case ControlKind::ResetButton:
      return std::make_unique<ResetControl>(application, record);
    case ControlKind::Date:
      return std::make_unique<DateControl>(application, record);
    case ControlKind::Time:
      return std::make_unique<TimeControl>(application, record);
    case ControlKind::OneOf:
    case ControlKind::Checkbox:
      return std::make_unique<OptionControl>(application, record);
    case ControlKind::OrderedList:
      return std::make_unique<OrderedListControl>(application, record);
    case ControlKind::Numeric:
      return std::make_unique<NumericControl>(application, record);
    case ControlKind::String:
      return std::make_unique<StringControl>(application, record);
    case ControlKind::Password:
      return std::make_unique<PasswordControl>(application, record);
    default:
      return nullptr;
  }
}

}  // namespace textui
