#include "engine/core/browser/browser_data.h"

#include "engine/core/browser/callback_context.h"
#include "engine/core/browser/form_browser.h"
#include "engine/core/config/config_string.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/variable_storage.h"

namespace engine {
namespace {

// Several instances of a driver declare the same store; the one being called back is preferred.
Result<VariableIndex> FindBufferStore(const Guid& guid, TextView name) {
  const auto& variables = Model().variables();
  Result<VariableIndex> found = Status::NotFound;
  for (VariableIndex index = 0; index < variables.size(); ++index) {
    const VariableRecord& record = variables[index];
    if (record.efi_store || record.name_value) continue;
    if (record.guid != guid || record.name != name) continue;
    found = index;
    if (record.handle == CurrentFormContext().formset) break;
  }
  return found;
}

// A copy of the edited value, if it is one that drivers may see.
Result<ByteVector> CopyForDriver(VariableIndex index) {
  if (IsNvramVariable(index)) return Status::InvalidParameter;
  if (FindVariable(index)->name_value) return Status::Unsupported;
  const Bytes value = CurrentValues().Get(index);
  if (value.empty()) return Status::NotFound;
  return ToVector(value);
}

Status Export(Bytes value, size_t& size, char16_t* results) {
  const Text text = FormatBlock(0, value);
  const size_t needed = (text.size() + 1) * sizeof(char16_t);
  if (std::exchange(size, needed) < needed) return Status::BufferTooSmall;
  StoreTextInField(MutableBytesAt(results, needed), text);
  return Status::Success;
}

Status Import(VariableIndex index, ByteVector value, TextView configuration) {
  ASSIGN_OR_RETURN(const auto blocks, ParseBlocks(configuration, value.size()));
  for (const ConfigBlock& block : blocks) {
    CopyBytes(MutableBytes(value).subspan(block.offset), block.value);
  }
  return SetVariableValue(index, 0, value);
}

}  // namespace

Status EFIAPI BrowserCallback(const efi::FormBrowser2Protocol*, size_t* results_size,
                              char16_t* results, bool retrieve, const Guid* guid,
                              const char16_t* name) {
  if (!IsInCallback()) return Status::Unsupported;
  if (!results_size || (*results_size != 0 && !results)) return Status::InvalidParameter;

  VariableIndex index = CurrentFormContext().variable.value_or(kNoVariable);
  if (guid) {
    ASSIGN_OR_RETURN(index, FindBufferStore(*guid, TextAt(name)));
  }
  if (!FindVariable(index)) return Status::Success;

  ASSIGN_OR_RETURN(ByteVector value, CopyForDriver(index));
  return retrieve ? Export(value, *results_size, results)
                  : Import(index, std::move(value), TextAt(results));
}

Status SetBrowserDataBlock(Bytes block, const Guid& guid, TextView name) {
  if (!IsInCallback()) return Status::Unsupported;
  ASSIGN_OR_RETURN(const VariableIndex index, FindBufferStore(guid, name));
  ASSIGN_OR_RETURN(const ByteVector value, CopyForDriver(index));
  if (block.size() < value.size()) return Status::BufferTooSmall;
  return SetVariableValue(index, 0, block.first(value.size()));
}

}  // namespace engine
