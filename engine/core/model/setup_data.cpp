#include "engine/core/model/setup_data.h"

#include <algorithm>

#include "engine/core/ifr/opcode_fields.h"
#include "platform/singleton.h"

namespace engine {
namespace {

// The root page is drawn in two columns; an extra separator ends the first.
constexpr size_t kRootReferencesPerColumn = 7;
// Rules are indexed beyond the question ids, so that neither is taken for the other.
constexpr uint32_t kRuleIds = 0x10000;

template <typename Records>
auto* RecordAt(Records& records, size_t index) {
  return index < records.size() ? &records[index] : nullptr;
}

template <typename Pages, typename Predicate>
auto* FindPresentPage(Pages& pages, Predicate matches) {
  const auto found = std::find_if(pages.begin(), pages.end(), [&](const Page& page) {
    return page.index != kRootPage && page.IsPresent() && matches(page);
  });
  return found == pages.end() ? nullptr : &*found;
}

}  // namespace

Page* SetupData::FindPage(size_t index) { return RecordAt(pages_, index); }

const Page* SetupData::FindPage(size_t index) const { return RecordAt(pages_, index); }

VariableRecord* SetupData::FindVariable(VariableIndex index) { return RecordAt(variables_, index); }

const VariableRecord* SetupData::FindVariable(VariableIndex index) const {
  return RecordAt(variables_, index);
}

Control* SetupData::FindControl(size_t page_index, size_t position) const {
  const Page* page = FindPage(page_index);
  if (!page || !page->IsPresent() || position >= page->controls.size()) return nullptr;
  return page->controls[position];
}

const SpecialControl* SetupData::FindSpecialControl(const Guid& guid) const {
  for (const SpecialControl& special : special_controls_) {
    if (special.guid == guid) return &special;
  }
  return nullptr;
}

const Page* SetupData::FindPageInFormset(const Guid& formset, efi::FormId form_id) const {
  return FindPresentPage(pages_, [&](const Page& page) {
    return page.form_id == form_id && page.id.formset == formset;
  });
}

const Page* SetupData::FindPageOfHandle(efi::HiiHandle handle, efi::FormId form_id) const {
  return FindPresentPage(
      pages_, [&](const Page& page) { return page.form_id == form_id && page.handle == handle; });
}

const Page* SetupData::FindPageOfFormset(const Guid& formset) const {
  return FindPresentPage(pages_, [&](const Page& page) { return page.id.formset == formset; });
}

Page* SetupData::FindDynamicPage(size_t n) {
  return FindPresentPage(pages_, [&](const Page& page) { return page.dynamic && n-- == 0; });
}

Control* SetupData::FindFirstQuestion(efi::HiiHandle handle, uint32_t id, PageIndex from) const {
  const QuestionKey first{reinterpret_cast<uintptr_t>(handle), id, from, 0};
  const auto key = std::lower_bound(questions_.begin(), questions_.end(), first);
  if (key == questions_.end() || key->handle != first.handle || key->id != id) return nullptr;
  return FindControl(key->page, key->position);
}

Control* SetupData::FindOnPage(PageIndex page_index, uint32_t id) const {
  const Page* page = FindPage(page_index);
  Control* control = page ? FindFirstQuestion(page->handle, id, page_index) : nullptr;
  return control && control->page == page_index ? control : nullptr;
}

Control* SetupData::FindControlByQuestionId(PageIndex page, efi::QuestionId id) const {
  return FindOnPage(page, id);
}

Control* SetupData::FindQuestion(PageIndex page_index, efi::QuestionId id) const {
  if (Control* control = FindControlByQuestionId(page_index, id)) return control;
  const Page* page = FindPage(page_index);
  return page ? FindFirstQuestion(page->handle, id, kRootPage) : nullptr;
}

Control* SetupData::FindRule(PageIndex page, uint8_t rule_id) const {
  return FindOnPage(page, kRuleIds + rule_id);
}

std::optional<VariableIndex> SetupData::FindVariableIndex(efi::VarStoreId id, efi::HiiHandle handle,
                                                          StringId name) const {
  for (VariableIndex index = 0; index < variables_.size(); ++index) {
    const VariableRecord& record = variables_[index];
    if (record.key != id || record.handle != handle) continue;
    if (!record.name_value || record.name_id == name) return index;
  }
  return std::nullopt;
}

Page& SetupData::AddPageRecord(Page page) {
  page.index = pages_.size();
  pages_.push_back(std::move(page));
  return pages_.back();
}

Control& SetupData::AddControlRecord(Page& page, Control control) {
  control.page = page.index;
  if (free_controls_.empty()) {
    controls_.push_back(std::move(control));
    page.controls.push_back(&controls_.back());
  } else {
    *free_controls_.front() = std::move(control);
    page.controls.push_back(free_controls_.front());
    free_controls_.pop_front();
  }
  return *page.controls.back();
}

VariableIndex SetupData::AddVariableRecord(VariableRecord record) {
  variables_.push_back(std::move(record));
  return variables_.size() - 1;
}

void SetupData::AddRootReference(const Page& target) {
  Page& root = pages_[kRootPage];
  Control control;
  control.handle = target.handle;
  AddControlRecord(root, control);
  if (root_reference_count_++ == kRootReferencesPerColumn) AddControlRecord(root, control);
  control.kind = ControlKind::Reference;
  control.prompt = target.title;
  control.destination = target.index;
  AddControlRecord(root, std::move(control));
}

std::vector<PageIndex> SetupData::RetirePages(efi::HiiHandle handle) {
  std::vector<PageIndex> retired;
  for (Page& page : pages_) {
    const bool is_root = page.index == kRootPage;
    if (!is_root && page.handle != handle) continue;
    std::erase_if(page.controls, [&](Control* control) {
      if (is_root && control->handle != handle) return false;
      control->handle = nullptr;
      free_controls_.push_back(control);
      return true;
    });
    if (is_root) continue;
    page.handle = nullptr;
    retired.push_back(page.index);
  }
  return retired;
}

void SetupData::IndexQuestions() {
  questions_.clear();
  for (const Page& page : pages_) {
    for (uint32_t position = 0; position < page.controls.size(); ++position) {
      const Control& control = *page.controls[position];
      const bool is_rule = control.kind == ControlKind::Rule;
      if (!is_rule && !IsQuestion(control.opcode)) continue;
      const uint32_t id = (is_rule ? kRuleIds : 0) + control.question_id;
      questions_.push_back({reinterpret_cast<uintptr_t>(page.handle), id, page.index, position});
    }
  }
  std::sort(questions_.begin(), questions_.end());
}

SetupData& Model() { return Singleton<SetupData>(); }

Page* FindPage(size_t index) { return Model().FindPage(index); }

VariableRecord* FindVariable(VariableIndex index) { return Model().FindVariable(index); }

}  // namespace engine
