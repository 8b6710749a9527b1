#include "engine/core/builder/references.h"

#include "platform/byte_reader.h"

namespace engine {
namespace {

const Page* FindPageOfDevice(const SetupData& data, const ParseContext& context,
                             efi::HiiHandle owner, StringId device_path) {
  const Text wanted = context.get_string(owner, device_path);
  if (wanted.empty()) return nullptr;
  for (const Page& page : data.pages()) {
    if (page.index == kRootPage || !page.IsPresent()) continue;
    if (context.get_device_path(page.handle) == wanted) return &page;
  }
  return nullptr;
}

// A target that names a question counts only when the page holds it.
void PointAt(const Page* target, efi::QuestionId question, const SetupData& data,
             Control& control) {
  const bool is_found =
      target && (question == 0 || data.FindControlByQuestionId(target->index, question));
  control.destination = is_found ? target->index : control.page;
  control.destination_question = is_found ? question : 0;
}

bool IsAncestorOrSelf(const SetupData& data, PageIndex candidate, PageIndex page) {
  for (size_t steps = 0; page != kRootPage && steps < data.pages().size(); ++steps) {
    if (page == candidate) return true;
    page = data.pages()[page].parent;
  }
  return false;
}

// The opcode names no target: its default does.
void ResolveByDefault(SetupData& data, const ParseContext& context, Control& control) {
  const auto target = ReadAt<efi::IfrRefValue>(control.standard_default);
  if (!target) return;
  const Page* page = target->device_path != StringId::None
                         ? FindPageOfDevice(data, context, control.handle, target->device_path)
                         : data.FindPageInFormset(target->formset, target->form_id);
  PointAt(page, target->question_id, data, control);
}

void ResolveByOpcode(SetupData& data, const ParseContext& context, Control& control) {
  const auto target = control.opcode.As<efi::IfrRef>();
  if (target.device_path != StringId::None) {
    const Page* page = FindPageOfDevice(data, context, control.handle, target.device_path);
    return PointAt(page, target.question_id, data, control);
  }
  if (const Page* page = data.FindPageInFormset(target.formset, target.form_id)) {
    control.destination = page->index;
    // A link back up must not turn the page tree into a ring.
    if (!IsAncestorOrSelf(data, page->index, control.page)) {
      data.pages()[page->index].parent = control.page;
    }
    return;
  }
  const Page* own = data.FindPageOfHandle(control.handle, target.form_id);
  control.destination = own ? own->index : kRootPage;
}

}  // namespace

void ResolveReferences(SetupData& data, const ParseContext& context) {
  for (const Page& page : data.pages()) {
    for (Control* control : page.controls) {
      if (!control->opcode.Is(efi::IfrOp::Ref)) continue;
      const size_t length = control->opcode.length();
      if (length == sizeof(efi::IfrQuestion)) ResolveByDefault(data, context, *control);
      if (length >= offsetof(efi::IfrRef, device_path)) ResolveByOpcode(data, context, *control);
    }
  }
}

}  // namespace engine
