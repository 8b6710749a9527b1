#include "engine/core/builder/formset_parser.h"

#include <algorithm>

#include "engine/core/builder/form_table.h"
#include "engine/core/builder/question_scope.h"
#include "engine/core/builder/store_binder.h"
#include "engine/core/ifr/opcode_fields.h"

namespace engine {
namespace {

using efi::IfrOp;

constexpr size_t kControlLimit = 0xFFFE;

constexpr std::pair<IfrOp, ControlKind> kControlKinds[] = {
    {IfrOp::Ref, ControlKind::Reference},
    {IfrOp::Text, ControlKind::Text},
    {IfrOp::Date, ControlKind::Date},
    {IfrOp::Time, ControlKind::Time},
    {IfrOp::OneOf, ControlKind::OneOf},
    {IfrOp::Checkbox, ControlKind::Checkbox},
    {IfrOp::Subtitle, ControlKind::Subtitle},
    {IfrOp::InconsistentIf, ControlKind::InconsistentIf},
    {IfrOp::Numeric, ControlKind::Numeric},
    {IfrOp::Password, ControlKind::Password},
    {IfrOp::OrderedList, ControlKind::OrderedList},
    {IfrOp::String, ControlKind::String},
    {IfrOp::NoSubmitIf, ControlKind::NoSubmitIf},
    {IfrOp::Action, ControlKind::Action},
    {IfrOp::ResetButton, ControlKind::ResetButton},
    {IfrOp::Rule, ControlKind::Rule},
    {IfrOp::Locked, ControlKind::None},
    {IfrOp::ModalTag, ControlKind::None},
};

Guid FirstClassOf(IfrOpcode formset) {
  if (formset.length() < sizeof(efi::IfrFormSet)) return {};
  return formset.As<efi::IfrFormSet>().first_class;
}

// A form map is titled after its standard method, else after its first.
void ReadFormMap(IfrOpcode form, Page& page) {
  using Method = efi::IfrFormMap::Method;
  page.title = form.As<Method>(sizeof(efi::IfrFormMap)).title;
  for (size_t at = sizeof(efi::IfrFormMap); at + sizeof(Method) <= form.length();
       at += sizeof(Method)) {
    if (form.As<Method>(at).identifier != efi::kStandardFormMethodGuid) continue;
    page.title = form.As<Method>(at).title;
    page.standard_map = true;
    return;
  }
}

class FormsetParser {
 public:
  FormsetParser(const Formset& source, IfrOpcode formset, const ParseContext& context,
                SetupData& data)
      : source_(source),
        formset_(formset),
        context_(context),
        data_(data),
        id_(ParseFormsetClass(formset)),
        table_(formset),
        stores_(data, context, source.handle, formset) {}

  Status Parse() {
    const size_t count = table_.forms().size();
    if (count == 0) return Status::Aborted;
    if (data_.pages().size() + count >= kNoPage) return Status::OutOfResources;
    for (IfrOpcode form : table_.forms()) pages_.push_back(&TakePage(form));
    for (size_t form = 1; form < count; ++form) {
      pages_[form]->parent = pages_[table_.ParentOf(form)]->index;
    }
    const Status status = context_.is_static(id_.formset) ? Status::Success : PlaceFirstPage();
    data_.AddRootReference(*pages_.front());
    for (size_t form = 0; form < count; ++form) ParseForm(table_.forms()[form], *pages_[form]);
    return status;
  }

 private:
  // A form of an updated formset stays where the views have put it.
  Page& TakePage(IfrOpcode form) {
    Page page;
    page.handle = source_.handle;
    page.id = id_;
    page.form_id = GetFormId(form);
    page.title = GetOpcodeTitle(form);
    if (form.Is(IfrOp::FormMap)) ReadFormMap(form, page);
    for (PageIndex index : context_.placeholders) {
      Page& placeholder = data_.pages()[index];
      if (placeholder.IsPresent() || placeholder.form_id != page.form_id) continue;
      page.index = index;
      if (placeholder.dynamic) page.parent = placeholder.parent;
      if (context_.is_static(id_.formset)) page.hidden = placeholder.hidden;
      return placeholder = std::move(page);
    }
    return data_.AddPageRecord(std::move(page));
  }

  Status PlaceFirstPage() {
    Page& page = *pages_.front();
    page.title = GetOpcodeTitle(formset_);
    const bool is_health = FirstClassOf(formset_) == efi::kDriverHealthFormsetGuid ||
                           id_.formset == efi::kDriverHealthFormsetGuid;
    const bool is_ordinary = !is_health && id_.formset != efi::kUserCredentialFormsetGuid;
    if (context_.in_send_form) {
      const std::optional<Guid>& wanted = context_.send_form_formset;
      page.hidden = wanted ? *wanted != id_.formset : !is_ordinary;
      return Status::Success;
    }
    page.hidden = true;
    page.dynamic = is_ordinary;
    if (is_ordinary && page.parent == kRootPage) page.parent = context_.host_page;
    return is_health ? Status::Aborted : Status::Success;
  }

  void ParseForm(IfrOpcode form, Page& page) {
    form_ = form;
    form_locked_ = false;
    ParseScope(form, page);
    if (page.controls.size() >= kControlLimit) {
      context_.warn(u"Reached KVO Maximum supported Controls");
    }
  }

  void ParseScope(IfrOpcode scope, Page& page) {
    for (IfrOpcode opcode : scope.Children()) {
      if (opcode.Is(IfrOp::Locked)) form_locked_ = true;
      if (opcode.Is(IfrOp::ModalTag)) page.modal = true;
      const std::optional<ControlKind> kind = GetControlKind(opcode);
      if (kind) data_.AddControlRecord(page, MakeControl(opcode, *kind, page));
      if (!kind || kind == ControlKind::Subtitle) {
        ParseScope(opcode, page);
      } else if (IsQuestion(opcode)) {
        AddChecksOf(opcode, page);
      }
    }
  }

  void AddChecksOf(IfrOpcode question, Page& page) {
    for (IfrOpcode opcode : question.Descendants()) {
      if (!IsCheck(opcode)) continue;
      Control check = MakeControl(opcode, *GetControlKind(opcode), page);
      check.question_id = question.As<efi::IfrQuestion>().question_id;
      data_.AddControlRecord(page, std::move(check));
    }
  }

  Control MakeControl(IfrOpcode opcode, ControlKind kind, const Page& page) {
    Control control;
    control.handle = source_.handle;
    control.package = source_.package;
    control.kind = kind;
    control.ordinal = opcode.position() - form_.position();
    control.read_only = form_locked_;
    if (!IsCheck(opcode)) control.opcode = opcode;
    if (kind == ControlKind::Rule) control.question_id = opcode.As<efi::IfrWithByte>().value;
    if (IsCheck(opcode) || kind == ControlKind::Rule) {
      control.condition = opcode;
      return control;
    }
    control.condition = FindOutermostCondition(opcode);
    if (kind != ControlKind::None) control.prompt = opcode.As<efi::IfrStatement>().prompt;
    control.help = GetOpcodeHelp(opcode);
    if (!IsQuestion(opcode)) return control;

    ParseQuestionScope(control, page.standard_map, context_);
    if (kind == ControlKind::Reference) {
      const auto target = opcode.As<efi::IfrRef>();
      control.destination = FormIdToPage(target.form_id);
      control.destination_question = target.question_id;
    } else {
      stores_.BindQuestion(control);
    }
    return control;
  }

  PageIndex FormIdToPage(efi::FormId form_id) const {
    const std::optional<size_t> form = table_.Find(form_id);
    return form ? pages_[*form]->index : kRootPage;
  }

  const Formset& source_;
  const IfrOpcode formset_;
  const ParseContext& context_;
  SetupData& data_;
  const PageId id_;
  const FormTable table_;
  StoreBinder stores_;
  std::vector<Page*> pages_;  // One for each form of the table.
  IfrOpcode form_;
  bool form_locked_ = false;
};

}  // namespace

Status ParseFormset(const Formset& formset, const ParseContext& context, SetupData& data) {
  for (IfrOpcode opcode : formset.package->TopLevel()) {
    if (!opcode.Is(IfrOp::FormSet)) continue;
    const Guid first_class = FirstClassOf(opcode);
    if (first_class != efi::kPlatformSetupFormsetGuid &&
        first_class != efi::kDriverHealthFormsetGuid) {
      return Status::Aborted;
    }
    RETURN_IF_ERROR(FormsetParser(formset, opcode, context, data).Parse());
  }
  return Status::Success;
}

PageId ParseFormsetClass(IfrOpcode formset) {
  PageId id{formset.As<efi::IfrFormSet>().guid};
  for (IfrOpcode opcode : formset.Children()) {
    if (!opcode.Is(IfrOp::Guid)) continue;
    const auto extension = opcode.As<efi::IfrClassExtension>();
    if (extension.extended_code == extension.kClass) id.formset_class = extension.value;
    if (extension.extended_code == extension.kSubclass) {
      id.subclass = extension.value;
      break;
    }
  }
  return id;
}

std::optional<ControlKind> GetControlKind(IfrOpcode opcode) {
  const IfrOp code = opcode.code();
  if (code == IfrOp::Checkbox && FindGuidOpcode(opcode, efi::kMarkedCheckboxGuid)) {
    return ControlKind::MarkedCheckbox;
  }
  for (const auto& [control_code, kind] : kControlKinds) {
    if (control_code == code) return kind;
  }
  return std::nullopt;
}

}  // namespace engine
