#pragma once

#include <optional>
#include <vector>

#include "engine/core/ifr/ifr_opcode.h"

namespace engine {

// The forms of a formset, arranged as a tree below the first of them.
class FormTable {
 public:
  explicit FormTable(IfrOpcode formset);

  // Forms are numbered in the order of the IFR.
  const std::vector<IfrOpcode>& forms() const { return forms_; }
  std::optional<size_t> Find(efi::FormId form_id) const;

  // The form that last refers to this one; the first form when none does or the references go
  // round in a circle.
  size_t ParentOf(size_t form) const { return parents_[form]; }

 private:
  void CollectForms(IfrOpcode scope);
  std::vector<size_t> FollowReferences(const Guid& formset);
  void BreakCycles(const std::vector<size_t>& order);

  std::vector<IfrOpcode> forms_;
  std::vector<std::pair<efi::FormId, size_t>> by_id_;  // Sorted.
  std::vector<size_t> parents_;
};

efi::FormId GetFormId(IfrOpcode form);

}  // namespace engine
