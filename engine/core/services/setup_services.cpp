#include "engine/core/services/setup_services.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/browser/callback_context.h"
#include "engine/core/engine_state.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/ports/board_tools_port.h"
#include "engine/core/ports/graphical_setup_port.h"
#include "engine/core/saving/save.h"
#include "engine/core/services/messages.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/default_caches.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/byte_writer.h"
#include "platform/pool.h"
#include "platform/protocols/setup_services.h"
#include "platform/services.h"

namespace engine {
namespace {

// The engine's tables in the form in which the protocol hands them out.
struct Tables {
  std::vector<VariableCacheTables::Entry> cache;
  ByteVector variable_list;
};

// Drivers may keep an answer, so tables are refreshed in place while the variable list stays the
// same, and those that a changed list replaced live on with the engine.
struct PublishedTables {
  std::unique_ptr<Tables> current;
  std::vector<std::unique_ptr<Tables>> replaced;
};

PublishedTables& Published() { return Singleton<PublishedTables>(); }

VariableListRecord Describe(const VariableRecord& variable) {
  VariableListRecord record{};
  record.guid = variable.guid;
  StoreTextInField(AsMutableBytes(record.name), variable.name);
  record.attributes = variable.attributes;
  record.key = variable.key;
  record.flags = (variable.never_written ? record.kNeverWritten : 0) |
                 (variable.never_read ? record.kNeverRead : 0) |
                 (variable.efi_store ? record.kInNvram : 0) |
                 (variable.name_value ? record.kNameValue : 0);
  record.name_id = variable.name_id;
  record.formset = variable.handle;
  record.size = variable.size;
  return record;
}

ByteVector DescribeVariableList() {
  const auto& variables = Model().variables();
  const size_t first_record =
      AlignUp((1 + variables.size()) * sizeof(uint32_t), alignof(VariableListRecord));
  ByteWriter list;
  list.U32(variables.size());
  for (size_t i = 0; i < variables.size(); ++i) {
    list.U32(first_record + i * sizeof(VariableListRecord));
  }
  list.Align(alignof(VariableListRecord));
  for (const VariableRecord& variable : variables) list.Write(Describe(variable));
  return list.Take();
}

VariableCacheTables::Entry EntryOf(MutableBytes value) {
  return {value.empty() ? nullptr : value.data(), value.size()};
}

// Every table handed out follows a value that moved, so that a kept one never points at freed
// bytes.
void FollowMovedValue(VariableIndex index, MutableBytes value) {
  PublishedTables& published = Published();
  for (const std::unique_ptr<Tables>& tables : published.replaced) {
    if (index < tables->cache.size()) tables->cache[index] = EntryOf(value);
  }
  if (published.current && index < published.current->cache.size()) {
    published.current->cache[index] = EntryOf(value);
  }
}

Status EFIAPI GetVariableCacheTables(VariableCacheTables* tables) {
  if (!tables) return Status::InvalidParameter;
  if (!IsVariableCacheLoaded()) return Status::NotFound;

  PublishedTables& published = Published();
  const ByteVector list = DescribeVariableList();
  const size_t count = CurrentValues().size();
  if (!published.current || published.current->variable_list.size() != list.size() ||
      published.current->cache.size() != count) {
    if (published.current) published.replaced.push_back(std::move(published.current));
    published.current = std::make_unique<Tables>(
        Tables{std::vector<VariableCacheTables::Entry>(count), ByteVector(list.size())});
  }
  Tables& current = *published.current;
  CopyBytes(current.variable_list, list);
  for (VariableIndex index = 0; index < count; ++index) {
    current.cache[index] = EntryOf(CurrentValues().GetMutable(index));
  }
  CurrentValues().Watch(FollowMovedValue);
  *tables = {current.cache.data(), current.variable_list.data()};
  return Status::Success;
}

Status EFIAPI WriteVariableService(uint32_t index, const void* data, size_t size) {
  return WriteVariableByIndex(index, BytesAt(data, size));
}

void* EFIAPI ReadVariableService(uint32_t index, size_t* size) {
  const ByteVector value = ReadVariableByIndex(index);
  void* copy = value.empty() ? nullptr : CopyToPool(value).release();
  if (size) *size = copy ? value.size() : 0;
  return copy;
}

uint8_t EFIAPI SetupServicesMessageBox(const MessageBoxDescriptor* box, uint8_t type) {
  if (!box) return SetupServicesProtocol::kNoButton;
  return ShowMessageBox(GetText(box->strings, box->title), GetText(box->strings, box->message),
                        type)
      .value_or(SetupServicesProtocol::kNoButton);
}

Status EFIAPI FindCachedVariableService(const char16_t* name, const Guid* guid, void** data,
                                        size_t* size) {
  if (!name || !guid || !data) return Status::InvalidParameter;
  const MutableBytes value = FindCachedVariable(name, *guid);
  if (value.empty()) return Status::NotFound;
  *data = value.data();
  if (size) *size = value.size();
  return Status::Success;
}

// Which step key committed the text that the calling driver is being asked about.
uint64_t EFIAPI GetEditFieldKeyFlags() {
  constexpr uint64_t kPlusKeyFlag = 1 << 0;
  constexpr uint64_t kMinusKeyFlag = 1 << 1;
  switch (CurrentFormContext().step_key) {
    case ActionKind::Plus:
      return kPlusKeyFlag;
    case ActionKind::Minus:
      return kMinusKeyFlag;
    default:
      return 0;
  }
}

uint64_t EFIAPI Reserved() { return 0; }

void* EFIAPI SetupServicesEditBox(efi::HiiHandle strings, StringId title, StringId prompt,
                                  char16_t* text, size_t max_length) {
  if (text) GraphicalSetup().ShowEditBox(strings, title, prompt, {text, max_length + 1});
  return nullptr;
}

Status EFIAPI LaunchOcProfile(ProfileCallback callback) {
  return callback ? BoardTools().LaunchOcProfile(callback) : Status::InvalidParameter;
}

void EFIAPI LoadStandardDefaultsService() { LoadDefaultValues(StandardDefaults(), nullptr); }

constexpr SetupServicesProtocol kSetupServices{
    GetVariableCacheTables,
    WriteVariableService,
    ReadVariableService,
    SetupServicesMessageBox,
    FindCachedVariableService,
    GetEditFieldKeyFlags,
    Reserved,
    SetupServicesEditBox,
    LaunchOcProfile,
    LoadStandardDefaultsService,
};

}  // namespace

void WithdrawVariableCacheTables() {
  PublishedTables& published = Published();
  if (published.current) published.replaced.push_back(std::move(published.current));
  for (const std::unique_ptr<Tables>& tables : published.replaced) {
    std::fill(tables->cache.begin(), tables->cache.end(), VariableCacheTables::Entry{});
  }
}

void InstallSetupServices() {
  // At a later entry into setup it is there already, and the installation fails harmlessly.
  efi::Handle image = ImageHandle();
  IgnoreStatus(InstallProtocol(image, kSetupServices), "at a later entry it is there already");
  NotifyProtocolListeners(SetupServicesProtocol::kInstalledSignal);
}

}  // namespace engine
