#include "engine/core/builder/form_table.h"

#include <algorithm>
#include <utility>

#include "engine/core/ifr/opcode_fields.h"

namespace engine {
namespace {

constexpr size_t kFirstForm = 0;

}  // namespace

efi::FormId GetFormId(IfrOpcode form) { return form.As<efi::IfrForm>().form_id; }

FormTable::FormTable(IfrOpcode formset) {
  CollectForms(formset);
  for (size_t form = 0; form < forms_.size(); ++form) {
    by_id_.push_back({GetFormId(forms_[form]), form});
  }
  std::sort(by_id_.begin(), by_id_.end());
  parents_.assign(forms_.size(), kFirstForm);
  BreakCycles(FollowReferences(formset.As<efi::IfrFormSet>().guid));
}

std::optional<size_t> FormTable::Find(efi::FormId form_id) const {
  const auto entry = std::lower_bound(by_id_.begin(), by_id_.end(), std::pair(form_id, kFirstForm));
  if (entry == by_id_.end() || entry->first != form_id) return std::nullopt;
  return entry->second;
}

void FormTable::CollectForms(IfrOpcode scope) {
  for (IfrOpcode opcode : scope.Children()) {
    if (IsForm(opcode)) {
      forms_.push_back(opcode);
    } else {
      CollectForms(opcode);
    }
  }
}

// Answers with the forms in the order they are mentioned, repeats included.
std::vector<size_t> FormTable::FollowReferences(const Guid& formset) {
  std::vector<size_t> mentions;
  for (size_t form = 0; form < forms_.size(); ++form) {
    mentions.push_back(form);
    for (IfrOpcode opcode : forms_[form].Descendants()) {
      if (!opcode.Is(efi::IfrOp::Ref)) continue;
      const Guid target_formset = opcode.As<efi::IfrRef>().formset;
      if (!target_formset.IsZero() && target_formset != formset) continue;
      const std::optional<size_t> target = Find(opcode.As<efi::IfrRef>().form_id);
      if (!target || *target == kFirstForm || *target == form) continue;
      parents_[*target] = form;
      mentions.push_back(*target);
    }
  }
  return mentions;
}

void FormTable::BreakCycles(const std::vector<size_t>& order) {
  std::vector<uint8_t> reaches_first(forms_.size());
  std::vector<size_t> seen_from(forms_.size(), SIZE_MAX);
  for (size_t start : order) {
    size_t form = start;
    for (; form != kFirstForm && !reaches_first[form]; form = parents_[form]) {
      if (std::exchange(seen_from[form], start) != start) continue;
      parents_[start] = kFirstForm;
      break;
    }
    for (form = start; form != kFirstForm && !reaches_first[form]; form = parents_[form]) {
      reaches_first[form] = true;
    }
  }
}

}  // namespace engine
