#include "engine/textui/controls/option_control.h"

#include <algorithm>

#include "engine/core/ports/boot_manager_port.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/calendar.h"
#include "engine/core/values/control_value.h"
#include "engine/core/variables/variable_cache.h"
#include "engine/textui/screen/colour_escape.h"
#include "engine/textui/screen/text_layout.h"

namespace textui {
namespace {

using engine::QuestionOption;
using engine::QuestionOptions;

std::optional<size_t> FindOption(const QuestionOptions& options, uint64_t value) {
  for (size_t index = 0; index < options.options.size(); ++index) {
    if (options.options[index].value == value) return index;
  }
  return std::nullopt;
}

size_t FindSmallest(const std::vector<QuestionOption>& options) {
  const auto by_value = [](QuestionOption a, QuestionOption b) { return a.value < b.value; };
  return std::min_element(options.begin(), options.end(), by_value) - options.begin();
}

Text Bracketed(const QuestionOptions& options, size_t index) {
  if (index >= options.options.size()) return u"[ ]";
  return u'[' + engine::GetText(options.handle, options.options[index].text) + u']';
}

}  // namespace

std::optional<size_t> OptionControl::FindStoredOption(const QuestionOptions& options) const {
  const Result<uint64_t> value = engine::GetControlNumber(record());
  return value ? FindOption(options, *value) : 0;
}

// A stored value that is no option is replaced by the default or, failing that, the smallest.
size_t OptionControl::SyncOptionIndex(const QuestionOptions& options) const {
  if (const std::optional<size_t> stored = FindStoredOption(options)) return *stored;
  const bool is_position = record().variable == engine::variable::kBootOrder ||
                           record().variable == engine::variable::kDriverOrder;
  if (is_position || options.options.empty()) return 0;

  const size_t index = FindOption(options, LoadUnsigned(record().standard_default))
                           .value_or(FindSmallest(options.options));
  engine::CacheIfListed(engine::SetControlNumber(record(), options.options[index].value));
  return index;
}

int OptionControl::ControlHeight() const {
  const QuestionOptions options = engine::GetQuestionOptions(record());
  return HeightWith(Bracketed(options, FindStoredOption(options).value_or(0)));
}

void OptionControl::DrawContent() {
  if (list_) return list_->Draw();
  const QuestionOptions options = engine::GetQuestionOptions(record());
  DrawPrompt(PromptColour());
  DrawFitted(ValueArea(), Bracketed(options, SyncOptionIndex(options)), ValueColour());
}

void OptionControl::ShowList(const QuestionOptions& options, size_t selected) {
  std::vector<PopupList::Entry> entries;
  for (const QuestionOption& option : options.options) {
    entries.push_back({engine::GetText(options.handle, option.text)});
  }
  if (!list_) list_ = std::make_unique<PopupList>(PopupList::Mode::Options);
  list_->SetItems(StripEscapes(Prompt()), {}, std::move(entries));
  list_->Select(selected);
}

bool OptionControl::HandleInput(Action& action) {
  const QuestionOptions options = engine::GetQuestionOptions(record());
  if (list_) return HandleListInput(action, options);
  if (options.options.empty()) return false;

  const ActionKind kind = action.KindWithin(area());
  if (kind == ActionKind::Select) {
    ShowList(options, SyncOptionIndex(options));
  } else if (kind == ActionKind::Plus || kind == ActionKind::Minus) {
    Step(options, kind == ActionKind::Plus);
  } else {
    return false;
  }
  return true;
}

bool OptionControl::HandleListInput(Action& action, const QuestionOptions& options) {
  const bool handled = list_->HandleAction(action);
  const std::optional<PopupList::Outcome> outcome = list_->TakeOutcome();
  if (!outcome) return handled;

  EndEditing();
  const size_t chosen = outcome->chosen.value_or(options.options.size());
  if (chosen < options.options.size() && chosen != SyncOptionIndex(options)) {
    CommitNumber(options.options[chosen].value);
  }
  return true;
}

void OptionControl::Step(const QuestionOptions& options, bool up) const {
  if (engine::IsOrderVariable(record().variable)) return MoveOrderEntry(up);
  const int last = options.options.size() - 1;
  const int next = engine::StepWrapping(SyncOptionIndex(options), up, 0, last);
  CommitNumber(options.options[next].value);
}

// Choosing the neighbour of a position makes the two change places.
void OptionControl::MoveOrderEntry(bool up) const {
  const auto neighbour =
      engine::BootManager().OrderNeighbour(record().variable, record().offset, up);
  if (neighbour) OnSetValueCallback(AsBytes(*neighbour));
}

}  // namespace textui
