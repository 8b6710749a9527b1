#include "engine/core/variables/default_caches.h"

#include <optional>

#include "engine/core/hooks/hooks.h"
#include "engine/core/model/control.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/ports/boot_manager_port.h"
#include "engine/core/strings/languages.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/formats/nvar_store.h"
#include "platform/variables.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/password_record.h"

namespace engine {
namespace {

struct DefaultCaches {
  VariableCache standard;
  VariableCache manufacturing;
  std::optional<ByteVector> language;
};

DefaultCaches& Defaults() { return Singleton<DefaultCaches>(); }

// Their controls edit something other than the stored bytes, so they have no default of their own.
bool HasSpecialForm(VariableIndex index) {
  return index == variable::kPlatformLang || IsOrderVariable(index);
}

ByteVector ReadOrEmpty(const VariableId& id) {
  const Result<Buffer> value = ReadVariableAlloc(id);
  return value ? ToVector(value->bytes()) : ByteVector();
}

// Starts both defaults of a variable from its stored value, or from zeros of its declared size.
void SeedDefaults(VariableIndex index, ByteVector stored) {
  if (stored.empty() && !HasSpecialForm(index)) stored.resize(FindVariable(index)->size);
  FitToDeclaredSize(index, stored);
  StandardDefaults().Set(index, stored);
  ManufacturingDefaults().Set(index, stored);
}

void ApplyControlDefaults(const Page& page) {
  for (const Control* control : page.controls) {
    if (!control->opcode || HasSpecialForm(control->variable)) continue;
    CacheIfListed(
        StandardDefaults().Write(control->variable, control->offset, control->standard_default));
    CacheIfListed(ManufacturingDefaults().Write(control->variable, control->offset,
                                                control->manufacturing_default));
  }
}

// The store image's value of one variable, laid over the start of its default.
void ReadStoreDefault(VariableIndex index, Bytes image, VariableCache& defaults) {
  const VariableRecord& record = *FindVariable(index);
  const auto value = NvarFindVariable(image, record.name, record.guid);
  if (!value) return;
  // Defaults never change a password.
  const size_t kept = index == variable::kPasswordRecord ? PasswordRecord::kPasswordsSize : 0;
  if (value->size() > kept) CacheIfListed(defaults.Write(index, kept, value->subspan(kept)));
}

void ApplyStoreImage(const VariableId& store, VariableCache& defaults) {
  const ByteVector image = ReadOrEmpty(store);
  if (image.empty()) return;
  for (VariableIndex index = 0; index < defaults.size(); ++index) {
    ReadStoreDefault(index, image, defaults);
  }
}

void LoadDefaultOrders() {
  VariableCache& standard = StandardDefaults();
  standard.Set(variable::kBootOrder, ReadOrEmpty(boot_variable::kDefaultBootOrder));
  standard.Set(variable::kDriverOrder, ReadOrEmpty(boot_variable::kDefaultDriverOrder));
  const ByteVector legacy = ReadOrEmpty(boot_variable::kDefaultLegacyDevOrder);
  standard.Set(variable::kLegacyDevOrder,
               legacy.empty() ? legacy : BootManager().MatchDefaultLegacyDevOrder(legacy));
  for (const VariableIndex order :
       {variable::kBootOrder, variable::kLegacyDevOrder, variable::kDriverOrder}) {
    ManufacturingDefaults().Set(order, {});
  }
}

// Answers with the number of variables.
size_t FitDefaultCaches() {
  const size_t count = Model().variables().size();
  StandardDefaults().Resize(count);
  ManufacturingDefaults().Resize(count);
  return count;
}

void BuildDefaultCaches() {
  const size_t count = FitDefaultCaches();
  for (VariableIndex index = 0; index < count; ++index) {
    SeedDefaults(index, ReadVariableByIndex(index));
  }
  for (const Page& page : Model().pages()) {
    if (page.IsPresent()) ApplyControlDefaults(page);
  }
  ApplyStoreImage(kStandardStore, StandardDefaults());
  ApplyStoreImage(kManufacturingStore, ManufacturingDefaults());
}

}  // namespace

VariableCache& StandardDefaults() { return Defaults().standard; }

VariableCache& ManufacturingDefaults() { return Defaults().manufacturing; }

Status LoadDefaultCaches() {
  BuildDefaultCaches();
  LoadDefaultOrders();
  RememberLanguage();
  Hooks().default_caches_built.Run();
  return Status::Success;
}

void FreeDefaultCaches() { Defaults() = {}; }

void RememberLanguage() { Defaults().language = ReadVariableByIndex(variable::kPlatformLang); }

void RestoreRememberedLanguage() {
  const std::optional<ByteVector>& language = Defaults().language;
  if (!language || IsError(StoreVariable(variable::kPlatformLang, *language))) return;
  CurrentValues().Set(variable::kPlatformLang, *language);
  SetCurrentLanguage(AsciiFromField(*language));
}

void ResizeVariableCache(efi::HiiHandle formset, size_t previous_count) {
  const size_t count = FitDefaultCaches();
  for (VariableIndex index = previous_count; index < count; ++index) {
    const ByteVector stored = ReadVariableByIndex(index);
    CurrentValues().Set(index, stored);
    SeedDefaults(index, stored);
  }
  for (const Page& page : Model().pages()) {
    if (page.index != kRootPage && page.handle == formset) ApplyControlDefaults(page);
  }
  // Only a variable of which nothing could be read starts out with its defaults.
  for (VariableIndex index = previous_count; index < count; ++index) {
    if (!CurrentValues().Get(index).empty()) continue;
    CurrentValues().Set(index, StandardDefaults().Get(index));
  }
}

}  // namespace engine
