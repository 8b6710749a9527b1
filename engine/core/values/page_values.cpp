#include "engine/core/values/page_values.h"

#include <vector>

#include "engine/core/model/control.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/default_caches.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/byte_reader.h"

namespace engine {
namespace {

// The controls that edit one variable.
using ControlGroup = std::vector<const Control*>;

// The language is stored at once, and the orders only by a full save.
bool IsAppliedByPage(const Control& control) {
  return control.opcode && control.HasStorage() && control.variable != variable::kPlatformLang &&
         !IsOrderVariable(control.variable);
}

// The controls of the page and of every page that it leads to, by variable index.
std::vector<ControlGroup> CollectControls(const Page& first) {
  const SetupData& data = Model();
  std::vector<ControlGroup> groups(data.variables().size());
  std::vector<bool> visited(data.pages().size());
  // A reference that leads nowhere names the root page, which leads everywhere.
  visited[kRootPage] = visited[first.index] = true;

  for (std::vector<const Page*> pending{&first}; !pending.empty();) {
    const Page* page = pending.back();
    pending.pop_back();
    for (const Control* control : page->controls) {
      if (control->kind == ControlKind::Reference) {
        if (control->destination >= visited.size() || visited[control->destination]) continue;
        visited[control->destination] = true;
        pending.push_back(data.FindPage(control->destination));
      } else if (IsAppliedByPage(*control) && control->variable < groups.size()) {
        groups[control->variable].push_back(control);
      }
    }
  }
  return groups;
}

void CopyControlBytes(const ControlGroup& controls, MutableBytes to, Bytes from) {
  for (const Control* control : controls) {
    const auto source = Slice(from, control->offset, control->width);
    const auto target = Slice(to, control->offset, control->width);
    if (source && target) CopyBytes(*target, *source);
  }
}

// What the variable held before any edit. One that is not stored began with its defaults.
ByteVector UneditedValue(VariableIndex index) {
  ByteVector stored = ReadVariableByIndex(index);
  return stored.empty() ? ToVector(StandardDefaults().Get(index)) : stored;
}

}  // namespace

Status SavePageValues(size_t page_index) {
  const Page* page = FindPage(page_index);
  if (!page) return Status::InvalidParameter;

  Status first_failure = Status::Success;
  const std::vector<ControlGroup> groups = CollectControls(*page);
  for (VariableIndex index = 0; index < groups.size(); ++index) {
    if (groups[index].empty()) continue;
    ByteVector value = UneditedValue(index);
    if (value.empty()) continue;
    CopyControlBytes(groups[index], value, CurrentValues().Get(index));
    const Status status = StoreVariable(index, value);
    if (IsOk(first_failure)) first_failure = status;
  }
  return first_failure;
}

Status ReloadPageValues(size_t page_index) {
  const Page* page = FindPage(page_index);
  if (!page) return Status::InvalidParameter;

  const std::vector<ControlGroup> groups = CollectControls(*page);
  for (VariableIndex index = 0; index < groups.size(); ++index) {
    if (groups[index].empty()) continue;
    const ByteVector value = UneditedValue(index);
    CopyControlBytes(groups[index], CurrentValues().GetMutable(index), value);
  }
  return Status::Success;
}

}  // namespace engine
