#include "engine/textui/controls/ordered_list_control.h"

#include <algorithm>

#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/control_value.h"
#include "engine/core/variables/current_values.h"
#include "engine/textui/screen/text_layout.h"

namespace textui {
namespace {

// The orders of the boot manager hold 16-bit numbers whatever their options say.
size_t ElementWidth(const engine::Control& control) {
  if (engine::IsOrderVariable(control.variable)) return sizeof(uint16_t);
  return std::max<size_t>(engine::GetOrderedListElementWidth(control.opcode), 1);
}

}  // namespace

engine::QuestionOptions OrderedListControl::SortOrderedEntries() const {
  engine::QuestionOptions sorted = engine::GetQuestionOptions(record());
  const ByteVector stored = engine::GetControlValue(record()).value_or({});
  const size_t width = ElementWidth(record());
  auto place = sorted.options.begin();
  for (size_t at = 0; at + width <= stored.size() && place != sorted.options.end(); at += width) {
    const uint64_t value = LoadUnsigned(Bytes(stored).subspan(at, width));
    const auto entry = std::find_if(place, sorted.options.end(),
                                    [value](const auto& option) { return option.value == value; });
    if (entry != sorted.options.end()) std::iter_swap(place, entry);
    ++place;
  }
  return sorted;
}

int OrderedListControl::ControlHeight() const {
  const int entries = engine::GetQuestionOptions(record()).options.size();
  return std::max(PageControl::ControlHeight(), entries);
}

void OrderedListControl::DrawContent() {
  if (list()) return list()->Draw();
  DrawPrompt(PromptColour());

  constexpr int kBrackets = 2;
  constexpr int kDotsAndBlank = 4;
  const engine::QuestionOptions entries = SortOrderedEntries();
  const CellRect values = ValueArea();
  const int room = values.width - area().column - kBrackets;
  for (int index = 0; index < std::min<int>(entries.options.size(), values.height); ++index) {
    const Text name = engine::GetText(entries.handle, entries.options[index].text);
    const Text line = u'[' + Abbreviate(name, room, room - kDotsAndBlank) + u']';
    TheTextScreen().DrawText(values.column, values.row + index, line, ValueColour());
  }
}

bool OrderedListControl::HandleInput(Action& action) {
  if (!list()) {
    if (!IsSelect(action)) return false;
    entries_ = SortOrderedEntries();
    if (!entries_.options.empty()) ShowList(entries_, current_);
    return true;
  }

  const bool handled = list()->HandleAction(action);
  current_ = list()->selected().value_or(0);
  if (list()->TakeOutcome()) {
    EndEditing();
    WriteOrderedList();
    return true;
  }
  const ActionKind kind = action.mouse() ? TrackDrag(action) : action.Kind();
  if (kind != ActionKind::Plus && kind != ActionKind::Minus) return handled;
  MoveOrderedEntry(kind == ActionKind::Plus);
  return true;
}

// Plus or Minus when the mouse drags the selected entry up or down.
ActionKind OrderedListControl::TrackDrag(const Action& action) {
  if (action.IsMouseOutside(list()->area())) return ActionKind::None;
  if (action.Kind() != ActionKind::MouseDown) {
    if (action.Kind() != ActionKind::Select) dragging_ = false;
    return ActionKind::None;
  }
  const int distance = action.mouse()->row - list()->RowOf(current_);
  if (distance == 0) dragging_ = true;
  if (distance == 0 || !dragging_) return ActionKind::None;
  return distance < 0 ? ActionKind::Plus : ActionKind::Minus;
}

void OrderedListControl::MoveOrderedEntry(bool up) {
  if (current_ == (up ? 0 : entries_.options.size() - 1)) return;
  const size_t target = up ? current_ - 1 : current_ + 1;
  std::swap(entries_.options[current_], entries_.options[target]);
  current_ = target;
  ShowList(entries_, current_);
}

void OrderedListControl::WriteOrderedList() const {
  ByteVector value(record().width);
  MutableBytes room = value;
  const size_t width = ElementWidth(record());
  for (const engine::QuestionOption& entry : entries_.options) {
    if (room.size() < width) break;
    StoreUnsigned(room.first(width), entry.value);
    room = room.subspan(width);
  }
  Commit(Bytes(value).first(value.size() - room.size()));
}

// An order of the boot manager takes one position at a time, and moves the entry named there.
Status OrderedListControl::Store(Bytes value) const {
  if (!engine::IsOrderVariable(record().variable)) return OptionControl::Store(value);
  const size_t width = ElementWidth(record());
  for (size_t at = 0; at < value.size(); at += width) {
    RETURN_IF_ERROR(engine::SetVariableValue(record().variable, record().offset + at,
                                             value.subspan(at, width)));
  }
  return Status::Success;
}

}  // namespace textui
