#include "engine/core/builder/store_binder.h"

#include <algorithm>

#include "engine/core/ifr/opcode_fields.h"

namespace engine {
namespace {

using efi::IfrOp;

constexpr size_t kVariableLimit = 300;
constexpr uint16_t kNoOffset = 0xFFFF;

Text WidenName(Bytes ascii) {
  return Widen(AsciiFromField(ascii).substr(0, VariableRecord::kMaxNameLength));
}

std::optional<VariableRecord> ReadVarStore(IfrOpcode opcode) {
  VariableRecord record;
  if (opcode.Is(IfrOp::VarStore)) {
    const auto store = opcode.As<efi::IfrVarStore>();
    record.guid = store.guid;
    record.key = store.store_id;
    record.size = store.size;
    record.name = WidenName(opcode.bytes(sizeof(store)));
  } else if (opcode.Is(IfrOp::VarStoreEfi)) {
    const auto store = opcode.As<efi::IfrVarStoreEfi>();
    record.guid = store.guid;
    record.key = store.store_id;
    record.size = store.size;
    record.name = WidenName(opcode.bytes(sizeof(store)));
    if (store.attributes != 0) record.attributes = store.attributes;
    record.efi_store = true;
  } else if (opcode.Is(IfrOp::VarStoreNameValue)) {
    const auto store = opcode.As<efi::IfrVarStoreNameValue>();
    record.guid = store.guid;
    record.key = store.store_id;
    record.name_value = true;
  } else {
    return std::nullopt;
  }
  return record;
}

// A password is never kept where it would go into the settings snapshot.
bool NeedsScratch(const Control& control) {
  if (control.kind == ControlKind::Date || control.kind == ControlKind::Time) {
    return GetDateTimeStorage(control.opcode) == DateTimeStorage::Variable;
  }
  return control.width != 0 && control.kind != ControlKind::Password;
}

}  // namespace

StoreBinder::StoreBinder(SetupData& data, const ParseContext& context, efi::HiiHandle handle,
                         IfrOpcode formset)
    : data_(data),
      context_(context),
      handle_(handle),
      formset_(formset.As<efi::IfrFormSet>().guid) {
  AddSetupPlaceholder();
  for (IfrOpcode opcode : formset.Descendants()) {
    if (std::optional<VariableRecord> store = ReadVarStore(opcode)) BindVarStore(std::move(*store));
  }
}

template <typename Predicate>
std::optional<VariableIndex> StoreBinder::Find(Predicate matches) const {
  for (VariableIndex index = 0; index < data_.variables().size(); ++index) {
    if (matches(index, data_.variables()[index])) return index;
  }
  return std::nullopt;
}

VariableIndex StoreBinder::Add(VariableRecord record) {
  const VariableIndex index = data_.AddVariableRecord(std::move(record));
  if (index + 1 >= kVariableLimit) context_.warn(u"Reached KVO Maximum supported variables");
  return index;
}

std::optional<VariableIndex> StoreBinder::FindSetupVarStore() const {
  return Find([&](VariableIndex, const VariableRecord& record) {
    return record.guid == formset_ && (record.name == u"Setup" || record.name == u"setup");
  });
}

// Nothing is stored in it, but saved snapshots count on the indexes that it shifts.
void StoreBinder::AddSetupPlaceholder() {
  if (!FindSetupVarStore()) Add({.guid = formset_, .name = u"Setup"});
}

bool StoreBinder::CanTake(VariableIndex index, const VariableRecord& declared) const {
  const VariableRecord& record = data_.variables()[index];
  if (record.guid != declared.guid || record.name_value != declared.name_value) return false;
  if (declared.name_value) return record.handle == handle_ && record.key == declared.key;
  if (record.name != declared.name) return false;
  return record.handle == handle_ || index == variable::kSetup || record.efi_store ||
         IsNvramIndex(index) || (!record.handle && record.size == declared.size);
}

void StoreBinder::BindVarStore(VariableRecord declared) {
  declared.handle = handle_;
  const efi::VarStoreId store_id = declared.key;
  const std::optional<VariableIndex> taken =
      Find([&](VariableIndex index, const VariableRecord&) { return CanTake(index, declared); });
  if (taken && !declared.name_value) {
    VariableRecord& record = data_.variables()[*taken];
    record.handle = handle_;
    record.key = declared.key;
    record.size = declared.size;
    record.efi_store = declared.efi_store;
  }
  bindings_.push_back({store_id, taken ? *taken : Add(std::move(declared))});
}

void StoreBinder::BindQuestion(Control& control) {
  const auto question = control.opcode.As<efi::IfrQuestion>();
  const auto binding = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& other) {
    return other.store_id == question.store_id;
  });
  if (binding != bindings_.end()) {
    if (data_.variables()[binding->variable].name_value) {
      control.variable = BindName(binding->variable, StringId{question.store_info}, control.width);
    } else if (question.store_info != kNoOffset) {
      control.variable = binding->variable;
      control.offset = question.store_info;
    }
  }
  if (control.variable == kNoVariable && NeedsScratch(control)) BindToScratch(control);
}

// Each name is a variable of its own; the first takes the store's record.
VariableIndex StoreBinder::BindName(VariableIndex store, StringId name_id, size_t width) {
  const Text name = context_.get_string(handle_, name_id);
  if (name.empty() || width > UINT16_MAX) return kNoVariable;
  const VariableRecord& first = data_.variables()[store];
  const std::optional<VariableIndex> taken =
      Find([&](VariableIndex index, const VariableRecord& record) {
        return CanTake(index, first) && (record.name.empty() || record.name == name);
      });
  const VariableIndex index = taken ? *taken : Add(first);
  VariableRecord& record = data_.variables()[index];
  record.name = name;
  record.name_id = name_id;
  record.size = width;
  return index;
}

void StoreBinder::BindToScratch(Control& control) {
  if (!scratch_) {
    scratch_ = Find([&](VariableIndex, const VariableRecord& record) {
      return record.IsScratch() && record.handle == handle_ && record.guid == formset_;
    });
    if (!scratch_) {
      scratch_ = Add({.guid = formset_,
                      .name = Text(VariableRecord::kScratchName),
                      .handle = handle_,
                      .never_written = true,
                      .never_read = true});
    }
    data_.variables()[*scratch_].size = 0;
  }
  uint16_t& used = data_.variables()[*scratch_].size;
  if (used + control.width > UINT16_MAX) return;
  control.variable = *scratch_;
  control.offset = used;
  used += control.width;
}

}  // namespace engine
