#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/model/control.h"
#include "engine/core/model/page.h"
#include "engine/core/model/special_control.h"
#include "engine/core/model/variable_record.h"

namespace engine {

// The pages, controls and variables that setup works on. The engine's is Model().
//
// Outside setup it holds the variables and the bare pages (absent, without controls) that the
// firmware was built with; BuildDynamicPages fills it in. Pages, controls and variables keep their
// addresses and indexes until FreeDynamicPages. A control whose formset has gone stays readable,
// with a null handle, until another control reuses it.
class SetupData {
 public:
  std::deque<Page>& pages() { return pages_; }
  const std::deque<Page>& pages() const { return pages_; }
  std::deque<VariableRecord>& variables() { return variables_; }
  const std::deque<VariableRecord>& variables() const { return variables_; }
  std::vector<SpecialControl>& special_controls() { return special_controls_; }
  const std::vector<SpecialControl>& special_controls() const { return special_controls_; }

  // Each of these gives null when there is none.
  Page* FindPage(size_t index);
  const Page* FindPage(size_t index) const;
  VariableRecord* FindVariable(VariableIndex index);
  const VariableRecord* FindVariable(VariableIndex index) const;
  Control* FindControl(size_t page, size_t position) const;
  const SpecialControl* FindSpecialControl(const Guid& guid) const;

  // These see present pages only.
  const Page* FindPageInFormset(const Guid& formset, efi::FormId form_id) const;
  const Page* FindPageOfHandle(efi::HiiHandle handle, efi::FormId form_id) const;
  const Page* FindPageOfFormset(const Guid& formset) const;
  // The n-th root page of a driver's formset, from 0.
  Page* FindDynamicPage(size_t n);

  // The question on this page only.
  Control* FindControlByQuestionId(PageIndex page, efi::QuestionId id) const;
  // The question on this page, else the first in the same formset.
  Control* FindQuestion(PageIndex page, efi::QuestionId id) const;
  Control* FindRule(PageIndex page, uint8_t rule_id) const;
  // The variable that a formset knows by this store id and, in a name/value store, by this name.
  std::optional<VariableIndex> FindVariableIndex(efi::VarStoreId id, efi::HiiHandle handle,
                                                 StringId name) const;

  // For the builder. IndexQuestions must follow every batch of changes.
  Page& AddPageRecord(Page page);
  Control& AddControlRecord(Page& page, Control control);
  VariableIndex AddVariableRecord(VariableRecord record);
  // Lists a page on the root page, after a separator.
  void AddRootReference(const Page& target);
  void set_root_reference_count(size_t count) { root_reference_count_ = count; }
  // Makes the handle's pages absent, frees its controls for reuse and says which pages they were.
  std::vector<PageIndex> RetirePages(efi::HiiHandle handle);
  void IndexQuestions();

 private:
  struct QuestionKey {
    uintptr_t handle;
    uint32_t id;
    PageIndex page;
    uint32_t position;

    auto operator<=>(const QuestionKey&) const = default;
  };

  Control* FindFirstQuestion(efi::HiiHandle handle, uint32_t id, PageIndex from) const;
  Control* FindOnPage(PageIndex page, uint32_t id) const;

  size_t root_reference_count_ = 0;
  std::deque<Page> pages_;
  std::deque<Control> controls_;
  std::deque<Control*> free_controls_;
  std::deque<VariableRecord> variables_;
  std::vector<SpecialControl> special_controls_;
  std::vector<QuestionKey> questions_;  // Sorted.
};

// The engine's setup data: the one that the builder fills and setup shows.
SetupData& Model();

// The same on the engine's setup data.
Page* FindPage(size_t index);
VariableRecord* FindVariable(VariableIndex index);

}  // namespace engine
