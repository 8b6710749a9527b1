#include "ui/widgets/controls/edit_item.h"

#include <algorithm>

#include "ui/runtime/elements/text_element.h"
#include "ui/runtime/input/input_manager.h"
#include "ui/widgets/item_host_port.h"

namespace ui {
namespace {

constexpr char16_t kEchoCharacter = u'*';

// The character of the key being handled; 0 for a key with a scan code or a control character.
char16_t TypedCharacter() {
  const KeyRecord& key = SetupItem::LastKey();
  return key.scan_code == efi::ScanCode::None && key.character >= u' ' ? key.character : 0;
}

}  // namespace

EditItem::EditItem(View& parent) : ControlItem(parent), text_(CreateText(content_view())) {
  text_.Style().vertical_alignment = Alignment::Start;
  MakeSingleLine(text_);
  ShowPanelColours(VisualState::Normal);
  view().looks().SetShadowPass(true);
  view().looks().SetFramePass(true);
  view().looks().SetFillPass(true);
}

void EditItem::ApplyAttributes(AttributeList attributes) {
  ControlItem::ApplyAttributes(attributes);
  TextStyle& style = text_.Style();
  for (const auto& [id, value] : attributes) {
    if (id == Attribute::TextAlignment) style.vertical_alignment = value.As<Alignment>();
    if (id == Attribute::TextX) style.horizontal_padding = value.AsInt();
    if (id == Attribute::CommitOnLeave) commit_on_leave_ = value.AsBool();
    if (id == Attribute::TypesSigns) types_signs_ = value.AsBool();
    if (id == Attribute::ReportsPassword) reports_password_ = value.AsBool();
  }
  ApplyFont(text_);
  ShowTextColour(text_.view(), VisualState::Normal);
}

void EditItem::SetValueType(ValueType type) {
  ControlItem::SetValueType(type);
  limits_ = {};
  number_type_ = NumberTypeOf(type);
  const auto* number_format = std::get_if<NumberFormat>(&attachment());
  const auto* text_limits = std::get_if<TextLimits>(&attachment());
  if (number_type_ && number_format) {
    number_format_ = *number_format;
    const engine::NumberDisplay display = number_format_.display;
    for (const engine::NumberRange& range : {number_format_.range, number_format_.TypedRange()}) {
      for (const uint64_t limit : {range.minimum, range.maximum}) {
        limits_.maximum =
            std::max(limits_.maximum, engine::CountValueDigits(limit, *number_type_, display));
      }
    }
  } else if (text_limits && (type == ValueType::Text || IsPassword())) {
    limits_ = *text_limits;
  }
}

void EditItem::SetData(ItemValue value) {
  ControlItem::SetData(std::move(value));
  if (data().IsEmpty()) return;
  if (const Text* text = data().AsText()) {
    SetValueText(*text);
  } else {
    SetValueText(ValueToText(data(), value_type(), number_format_.display).value_or(u""));
  }
  edited_ = false;
  ShowBuffer();
  FitToText(text_);
}

View* EditItem::ChildHost() { return &text_.view(); }

void EditItem::UpdateAppearance() {
  ControlItem::UpdateAppearance();
  const VisualState state =
      CurrentVisualState() == VisualState::HoverHot ? VisualState::Hover : CurrentVisualState();
  ShowBackground(state);
  ShowTextColour(text_.view(), state);
}

bool EditItem::HandleAction(ActionKind action) {
  const KeepAlive keep_alive(view());
  if (limits_.maximum == 0 || !Edit(action)) return PostNotification(action);
  ShowBuffer();
  return true;
}

bool EditItem::Edit(ActionKind action) {
  switch (action) {
    case ActionKind::Left:
    case ActionKind::Right:
    case ActionKind::Up:
    case ActionKind::Down:
    case ActionKind::Tab:
    case ActionKind::ShiftTab:
      return false;
    case ActionKind::Space:
      return TypeSpace();
    case ActionKind::Backspace:
      return Backspace();
    case ActionKind::Plus:
    case ActionKind::Minus:
      return HandleStepKey(action);
    case ActionKind::Select:
      return Commit();
    default:
      return TypeKey(action);
  }
}

bool EditItem::TypeKey(ActionKind action) {
  char16_t character = TypedCharacter();
  const bool replaces_all = commit_on_leave_ && !edited_;
  if (character == 0 || (IsFull() && !replaces_all)) return false;
  if (number_type_) {
    if (!engine::IsDigitOf(character, number_format_.display)) return true;
    if (character >= u'a') character -= u'a' - u'A';
  }

  ReportAlways({ChangeKind::AboutToEdit});
  if (replaces_all) buffer_.Clear();
  edited_ = true;
  if (IsPassword()) return TypePasswordCharacter(action, character);
  if (!IsFull()) buffer_.Append(character);
  return true;
}

// A password takes every printable character, the space among them; a number has no use for one.
bool EditItem::TypeSpace() {
  if (IsPassword()) return TypeKey(ActionKind::Space);
  if (value_type() != ValueType::Text || IsFull()) return false;
  buffer_.Append(u' ');
  edited_ = true;
  return true;
}

bool EditItem::TypePasswordCharacter(ActionKind action, char16_t character) {
  if (character == 0 || IsFull()) return false;
  character =
      ReportAlways({.kind = ChangeKind::Key, .action = action, .character = character}).character;
  if (character == 0 || character == ChangeEvent::kRefusedCharacter || IsFull()) return false;
  buffer_.Append(character);
  return true;
}

bool EditItem::Backspace() {
  if (buffer_.empty()) return false;
  if (!edited_) ReportAlways({ChangeKind::AboutToEdit});
  edited_ = true;
  buffer_.RemoveLast();
  if (IsPassword()) {
    ReportAlways({.kind = ChangeKind::Key, .action = ActionKind::Backspace, .character = u'\b'});
  }
  return true;
}

bool EditItem::HandleStepKey(ActionKind action) {
  const bool up = action == ActionKind::Plus;
  if (IsPassword()) return TypePasswordCharacter(action, TypedCharacter());
  if (number_type_) {
    StepNumber(up);
    return !commit_on_leave_ || Commit();
  }
  if (!commit_on_leave_ || types_signs_) return TypeKey(action);
  Commit(action);
  return true;
}

void EditItem::StepNumber(bool up) {
  ReportAlways({ChangeKind::AboutToEdit});
  if (!number_type_) return;
  const engine::NumberType type = *number_type_;
  const engine::NumberRange& range = number_format_.range;
  const engine::NumberDisplay display = number_format_.display;
  const std::optional<uint64_t> value = TextToValue(value_text_, value_type(), display);
  if (!value) return;
  const std::optional<uint64_t> next =
      up ? range.StepUp(*value, type) : range.StepDown(*value, type);
  const Text text = engine::FormatNumber(next.value_or(*value), type, display);
  if (text.size() <= limits_.maximum) SetValueText(text);
}

bool EditItem::Commit(ActionKind step_key) {
  ItemHost().HideSoftKeyboard();
  edited_ = false;
  if (IsPassword()) return CommitPassword();
  if (number_type_) {
    CommitNumber();
  } else {
    CommitText(step_key);
  }
  return true;
}

bool EditItem::CommitPassword() {
  bool moved_on = false;
  for (View* ancestor = view().parent(); ancestor && !moved_on; ancestor = ancestor->parent()) {
    moved_on = ancestor->OnKey(ActionKind::Down);
  }
  if (reports_password_) {
    value_text_ = buffer_;
    ReportAlways({ChangeKind::Select, Text(buffer_.view())}).value.Wipe();
  }
  return moved_on;
}

void EditItem::CommitText(ActionKind step_key) {
  if (buffer_.size() < limits_.minimum) return RestoreBuffer();
  value_text_ = buffer_;
  ReportAlways({.kind = ChangeKind::Select, .value = Text(buffer_.view()), .action = step_key});
}

void EditItem::CommitNumber() {
  const engine::NumberType type = *number_type_;
  const engine::NumberRange& range = number_format_.TypedRange();
  const engine::NumberDisplay display = number_format_.display;
  const std::optional<uint64_t> typed = TextToValue(buffer_, value_type(), display);
  if (!typed || !range.Contains(*typed, type)) {
    RestoreBuffer();
    ShowBuffer();
    ItemHost().ShowInvalidRange(owner_data());
    return;
  }
  const uint64_t value = range.SnapDown(*typed, type);
  SetValueText(engine::FormatNumber(value, type, display));
  if (view().focus().IsFocusable()) ReportAlways({ChangeKind::Select, value});
}

void EditItem::SetHotOff() {
  SetupItem::SetHotOff();
  Leave();
  ItemHost().HideSoftKeyboard();
}

void EditItem::OnClick(const PointerEvent&) {
  if (!IsEnabled()) return;
  const bool decimal = number_type_ && number_format_.display != engine::NumberDisplay::Hexadecimal;
  ItemHost().ShowForEdit(decimal ? SoftKeyboardLayout::Numeric : SoftKeyboardLayout::Text, view());
  UpdateAppearance();
}

void EditItem::OnClickedAway(const PointerEvent&) {
  if (!IsEnabled()) return;
  ItemHost().HideSoftKeyboard();
  Leave();
}

void EditItem::Leave() {
  // An emptied text stays what was typed: its owner may take it. A number cannot be empty.
  if (buffer_.empty() && (number_type_ || IsPassword() || !edited_)) RestoreBuffer();
  if (commit_on_leave_ && edited_) Commit();
  ShowBuffer();
  UpdateAppearance();
}

void EditItem::SetValueText(TextView text) {
  value_text_ = SecretText(text);
  RestoreBuffer();
}

// A stored number that is too long for the field stays whole: cut short, it could pass for a valid
// one.
void EditItem::RestoreBuffer() {
  const bool whole = number_type_ || limits_.maximum == 0;
  buffer_ = whole ? value_text_ : SecretText(value_text_.view().substr(0, limits_.maximum));
}

void EditItem::ShowBuffer() {
  const Text shown = IsPassword() ? Text(buffer_.size(), kEchoCharacter) : Text(buffer_.view());
  const int room = text_.view().width() - 2 * text_.Style().horizontal_padding;
  TextView visible = shown;
  // While typing, it is the end of a long text that must be seen.
  while (edited_ && visible.size() > 1 && text_.font().Measure(visible) > room) {
    visible.remove_prefix(1);
  }
  text_.SetText(visible);
}

}  // namespace ui
