#include "engine/boot/options/key_options.h"

#include "platform/byte_reader.h"
#include "platform/efi/text_input.h"
#include "platform/formats/load_option.h"
#include "platform/services.h"
#include "platform/variables.h"

namespace boot {
namespace {

constexpr unsigned kFirstModifierBit = 8;
constexpr uint32_t kModifiers[] = {efi::kEitherShift, efi::kEitherControl, efi::kEitherAlt,
                                   efi::kEitherLogo,  efi::kMenuKey,       efi::kSysReq};
constexpr unsigned kKeyCountShift = 30;

constexpr VariableId kBootOptionSupport = GlobalVariable(u"BootOptionSupport");
constexpr uint32_t kSupportsHotKeys = 0x1;

bool MatchesItsOption(const KeyOption& key) {
  const Text name = OptionVariableName(kBootOptionPrefix, key.option);
  const uint32_t crc = Crc32(ReadVariableAlloc(GlobalVariable(name.c_str())).value_or({}));
  return crc != 0 && crc == key.option_crc;
}

}  // namespace

Result<KeyOption> KeyOption::Parse(Bytes value) {
  ByteReader reader(value);
  KeyOption parsed;
  const uint32_t key_data = reader.U32();
  parsed.option_crc = reader.U32();
  parsed.option = reader.U16();

  parsed.key.shift_state = efi::kShiftStateValid;
  for (size_t i = 0; i < std::size(kModifiers); ++i) {
    if (key_data >> (kFirstModifierBit + i) & 1) parsed.key.shift_state |= kModifiers[i];
  }
  uint16_t scan_code = 0;
  for (uint32_t i = 0; i < key_data >> kKeyCountShift; ++i) {
    scan_code |= reader.U16();
    parsed.key.character |= reader.U16();
  }
  parsed.key.scan_code = static_cast<decltype(KeyEntry::scan_code)>(scan_code);
  if (!reader.ok()) return Status::InvalidParameter;
  return parsed;
}

void AddKeyOption(const Text& variable_name) {
  if (!OptionNumberOf(kKeyOptionPrefix, variable_name)) return;
  const Result<KeyOption> key =
      KeyOption::Parse(ReadVariableAlloc(GlobalVariable(variable_name.c_str())).value_or({}));
  if (key && MatchesItsOption(*key)) HotKeys().push_back(*key);
}

void EnumerateKeyOptions() {
  uint32_t attributes = 0;
  const Result<uint32_t> stored = ReadVariable<uint32_t>(kBootOptionSupport, &attributes);
  const uint32_t support = stored.value_or(0) | kSupportsHotKeys;
  WriteVariableIfPossible(kBootOptionSupport, stored ? attributes : kVolatileRuntimeVariable,
                          AsBytes(support));

  HotKeys().clear();
  for (const ListedVariable& variable : ListVariables()) {
    if (variable.guid == efi::kGlobalVariableGuid) AddKeyOption(variable.name);
  }
}

}  // namespace boot
