#include "scripts/setup_data/images.h"

#include "engine/core/builder/formset_parser.h"
#include "engine/core/ifr/opcode_fields.h"
#include "platform/byte_reader.h"
#include "platform/formats/ifr_assembler.h"
#include "platform/formats/nvar_store.h"
#include "scripts/setup_data/section_writer.h"

namespace setup_data {
namespace {

using engine::Control;
using engine::Page;
using engine::SetupData;

void ApplyAnnotation(Control& control) {
  // A subtitle's scope holds other controls, and their annotations.
  const engine::IfrOpcode opcode = engine::FindGuidOpcode(control.opcode, IfrAnnotation::kGuid);
  if (!opcode || opcode.Parent() != control.opcode) return;
  const auto annotation = opcode.As<IfrAnnotation>();
  control.access = engine::ControlAccess{annotation.access};
  if (annotation.is_label) control.kind = engine::ControlKind::Label;
}

// Each formset's number stands in for its HII handle.
Result<SetupData> ParseFormsets(const Description& description) {
  SetupData data;
  data.variables().assign(description.variables.begin(), description.variables.end());
  data.special_controls() = description.special_controls;
  data.AddPageRecord({.hidden = true});

  engine::ParseContext context;
  context.is_static = [](const Guid&) { return true; };
  uintptr_t number = 0;
  for (Bytes bytes : description.formsets) {
    ASSIGN_OR_RETURN(const Ref<engine::FormsPackage> package, engine::FormsPackage::Parse(bytes));
    const engine::Formset formset{reinterpret_cast<efi::HiiHandle>(++number), package};
    RETURN_IF_ERROR(ParseFormset(formset, context, data));
  }
  // The engine lists the pages on the root page when it knows which are present.
  data.pages()[engine::kRootPage].controls.clear();
  for (const Page& page : data.pages()) {
    for (Control* control : page.controls) ApplyAnnotation(*control);
  }
  return data;
}

// The language and the orders are not stored as their controls show them.
bool HasStoredDefault(const SetupData& data, engine::VariableIndex index) {
  const engine::VariableRecord* record = data.FindVariable(index);
  return record && record->efi_store && !record->never_written &&
         index != engine::variable::kPlatformLang && !engine::IsOrderVariable(index);
}

// One for each variable; without a value unless the description has one.
std::vector<NvarVariable> StartFromFactoryValues(const SetupData& data,
                                                 const Description& description) {
  std::vector<NvarVariable> variables;
  for (const engine::VariableRecord& record : data.variables()) {
    variables.push_back({record.name, record.guid});
    for (const NvarVariable& given : description.factory_values) {
      if (given.name == record.name && given.guid == record.guid) variables.back() = given;
    }
  }
  return variables;
}

ByteVector BuildDefaultStore(const SetupData& data, const Description& description,
                             ByteVector Control::*defaults) {
  std::vector<NvarVariable> variables = StartFromFactoryValues(data, description);
  for (const Page& page : data.pages()) {
    for (const Control* control : page.controls) {
      const bool has_default = !(control->*defaults).empty() && !control->default_is_expression;
      if (!has_default || !HasStoredDefault(data, control->variable)) continue;
      NvarVariable& variable = variables[control->variable];
      variable.value.resize(data.variables()[control->variable].size);
      const auto field = Slice(MutableBytes(variable.value), control->offset, control->width);
      if (field) CopyBytes(*field, control->*defaults);
    }
  }
  std::erase_if(variables, [](const auto& variable) { return variable.value.empty(); });
  return BuildNvarStore(variables);
}

}  // namespace

Result<Images> BuildImages(const Description& description) {
  ASSIGN_OR_RETURN(SetupData data, ParseFormsets(description));
  return Images{WriteSection(data, description.formsets),
                BuildDefaultStore(data, description, &Control::standard_default),
                BuildDefaultStore(data, description, &Control::manufacturing_default)};
}

}  // namespace setup_data
