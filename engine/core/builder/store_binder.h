#pragma once

#include <optional>
#include <vector>

#include "engine/core/builder/parse_context.h"
#include "engine/core/model/setup_data.h"

namespace engine {

// Gives the variable stores of one formset their places in the variable list, and its questions
// their places in those variables.
class StoreBinder {
 public:
  // Binds every store that the formset declares.
  StoreBinder(SetupData& data, const ParseContext& context, efi::HiiHandle handle,
              IfrOpcode formset);

  // Sets the variable and the offset of a question whose opcode and width are set.
  void BindQuestion(Control& control);

 private:
  struct Binding {
    efi::VarStoreId store_id;
    VariableIndex variable;
  };

  // The variable called Setup or setup under the formset's GUID, if there is one.
  std::optional<VariableIndex> FindSetupVarStore() const;
  void AddSetupPlaceholder();
  void BindVarStore(VariableRecord declared);
  bool CanTake(VariableIndex index, const VariableRecord& declared) const;
  VariableIndex BindName(VariableIndex store, StringId name_id, size_t width);
  void BindToScratch(Control& control);
  VariableIndex Add(VariableRecord record);

  template <typename Predicate>
  std::optional<VariableIndex> Find(Predicate matches) const;

  SetupData& data_;
  const ParseContext& context_;
  efi::HiiHandle handle_;
  Guid formset_;
  std::vector<Binding> bindings_;
  std::optional<VariableIndex> scratch_;
};

}  // namespace engine
