#include "engine/core/builder/static_pages.h"

#include <algorithm>

#include "engine/core/builder/form_table.h"
#include "engine/core/builder/formset_parser.h"
#include "engine/core/ifr/opcode_fields.h"
#include "platform/variables/secure_boot_setup.h"

namespace engine {
namespace {

using StaticControl = StaticSetupData::StaticControl;
using StaticPage = StaticSetupData::StaticPage;

// The board's tabs, which the root page lists.
constexpr efi::FormId kTabForms[] = {10003, 10004, 10009, 10010, 10013, 10015, 10017, 10018};

bool IsTab(const Page& page) {
  return page.id.formset == kBoardFormsetGuid &&
         std::find(std::begin(kTabForms), std::end(kTabForms), page.form_id) != std::end(kTabForms);
}

bool FitsPackage(const StaticPage& page, const FormsPackage& package) {
  const auto is_opcode = [&](uint32_t offset) { return offset == 0 || package.OpcodeAt(offset); };
  return page.forms_length == package.size() &&
         std::all_of(page.controls.begin(), page.controls.end(), [&](const StaticControl& entry) {
           return is_opcode(entry.opcode_offset) && is_opcode(entry.condition_offset);
         });
}

class StaticBinder {
 public:
  StaticBinder(const StaticSetupData& prebuilt, std::span<Formset> formsets,
               const ParseContext& context, SetupData& data)
      : prebuilt_(prebuilt), context_(context), data_(data) {
    for (Formset& formset : formsets) {
      const IfrOpcode opcode = formset.package->formset();
      const PageId id = ParseFormsetClass(opcode);
      if (!context.is_static(id.formset)) continue;
      candidates_.push_back({&formset, id, FormTable(opcode), HasChanged(id, *formset.package)});
    }
    Page root = prebuilt.pages[kRootPage].page;
    root.handle = formsets.empty() ? nullptr : formsets.front().handle;
    live_indexes_.push_back(data.AddPageRecord(root).index);
  }

  void Bind() {
    data_.set_root_reference_count(
        std::count_if(prebuilt_.pages.begin(), prebuilt_.pages.end(),
                      [](const StaticPage& entry) { return entry.page.parent == kRootPage; }));
    for (const StaticPage& entry : std::span(prebuilt_.pages).subspan(1)) {
      live_indexes_.push_back(AddPage(entry));
    }
    Renumber();
  }

 private:
  struct Candidate {
    Formset* formset;
    PageId id;
    FormTable forms;
    bool has_changed;
  };

  bool HasChanged(const PageId& id, const FormsPackage& package) const {
    return std::any_of(prebuilt_.pages.begin(), prebuilt_.pages.end(),
                       [&](const StaticPage& entry) {
                         return entry.page.id == id && !FitsPackage(entry, package);
                       });
  }

  const Candidate* FindFormsetForStaticPage(const Page& page) const {
    for (const Candidate& candidate : candidates_) {
      if (candidate.id == page.id && candidate.forms.Find(page.form_id)) return &candidate;
    }
    return nullptr;
  }

  // Answers with the index of the page that stands for the static one.
  PageIndex AddPage(const StaticPage& entry) {
    const Candidate* candidate = FindFormsetForStaticPage(entry.page);
    if (candidate && candidate->has_changed) return ParseAfresh(*candidate->formset, entry.page);

    Page& page = data_.AddPageRecord(entry.page);
    copied_.push_back(&page);
    if (!candidate) return page.index;
    candidate->formset->parsed = true;
    page.handle = candidate->formset->handle;
    for (const StaticControl& control : entry.controls) {
      data_.AddControlRecord(page, BindControl(control, *candidate->formset));
    }
    if (IsTab(page)) data_.AddRootReference(page);
    return page.index;
  }

  PageIndex ParseAfresh(Formset& formset, const Page& dropped) {
    if (!formset.parsed)
      IgnoreStatus(ParseFormset(formset, context_, data_),
                   "a formset that cannot be read shows no pages");
    formset.parsed = true;
    const Page* page = data_.FindPageOfHandle(formset.handle, dropped.form_id);
    return page ? page->index : kRootPage;
  }

  // A driver may patch its IFR without changing its length, so the opcode has the last word.
  Control BindControl(const StaticControl& entry, const Formset& formset) {
    Control control = entry.control;
    control.handle = formset.handle;
    control.package = formset.package;
    control.opcode = formset.package->OpcodeAt(entry.opcode_offset);
    control.condition = formset.package->OpcodeAt(entry.condition_offset);
    if (!IsQuestion(control.opcode)) return control;

    control.prompt = GetOpcodePrompt(control.opcode);
    control.help = GetOpcodeHelp(control.opcode);
    control.refresh_group = GetRefreshGroup(control.opcode);
    if (control.opcode.Is(efi::IfrOp::Checkbox)) control.kind = *GetControlKind(control.opcode);
    if (VariableRecord* variable = data_.FindVariable(control.variable)) {
      if (!variable->handle) variable->handle = formset.handle;
      if (!variable->name_value && !variable->IsScratch()) {
        control.offset = control.opcode.As<efi::IfrQuestion>().store_info;
      }
    }
    return control;
  }

  // A formset that was parsed afresh may have moved the pages after it.
  void Renumber() {
    for (Page* page : copied_) {
      page->parent = live_indexes_[page->parent];
      for (Control* control : page->controls) {
        if (control->destination != kNoPage)
          control->destination = live_indexes_[control->destination];
      }
    }
  }

  const StaticSetupData& prebuilt_;
  const ParseContext& context_;
  SetupData& data_;
  std::vector<Candidate> candidates_;
  std::vector<PageIndex> live_indexes_;  // By static index.
  std::vector<Page*> copied_;
};

}  // namespace

SetupData MakeUnboundSetupData(const StaticSetupData& prebuilt) {
  SetupData data = prebuilt.MakeTables();
  for (const StaticPage& entry : prebuilt.pages) data.AddPageRecord(entry.page);
  return data;
}

void BindStaticPages(const StaticSetupData& prebuilt, std::span<Formset> formsets,
                     const ParseContext& context, SetupData& data) {
  data = prebuilt.MakeTables();
  StaticBinder(prebuilt, formsets, context, data).Bind();
}

}  // namespace engine
