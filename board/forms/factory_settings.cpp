#include "board/forms/factory_settings.h"

#include <string>

#include "board/boot/board_variables.h"
#include "embedded/ManufacturingDefaults.h"
#include "embedded/StandardDefaults.h"
#include "platform/byte_writer.h"
#include "platform/formats/nvar_store.h"
#include "platform/variables/board_item_control.h"
#include "platform/variables/factory_test_mode.h"
#include "platform/variables/fan_settings.h"
#include "platform/variables/network_stack.h"
#include "platform/variables/overclock_mode.h"
#include "platform/variables/page_variables.h"
#include "platform/variables/password_record.h"

namespace board {
namespace {

constexpr BoardItemControl kBoardItems{
    .boot_menu_key = true, .show_post_prompt = true, .internet_update = true};

void StoreIfMissing(const VariableId& id, uint32_t attributes, Bytes value) {
  if (ReadVariableAlloc(id).status() == Status::NotFound)
    WriteVariableIfPossible(id, attributes, value);
}

void StoreDefault(const VariableId& id, uint32_t attributes = kStoredRuntimeVariable) {
  const auto value = NvarFindVariable(embedded::StandardDefaults(), id.name, id.guid);
  if (value) StoreIfMissing(id, attributes, *value);
}

void PublishLanguages() {
  std::string list;
  for (const char* language : kPlatformLanguages) {
    list.append(list.empty() ? "" : ";").append(language);
  }
  WriteVariableIfPossible(page_variable::kPlatformLangCodes, kVolatileRuntimeVariable,
                          ByteWriter().TerminatedAscii(list).bytes());
  StoreIfMissing(page_variable::kPlatformLang, kStoredRuntimeVariable,
                 ByteWriter().TerminatedAscii(kPlatformLanguages[0]).bytes());
}

}  // namespace

void InstallFactorySettings() {
  PublishLanguages();
  // They come with the firmware's code, so that an update brings its own.
  WriteVariableIfPossible(kStandardStore, kVolatileBootVariable, embedded::StandardDefaults());
  WriteVariableIfPossible(kManufacturingStore, kVolatileBootVariable,
                          embedded::ManufacturingDefaults());

  for (const VariableId& id :
       {IdOf<SetupVariable>(), IdOf<FanSettings>(), IdOf<FanPresets>(), IdOf<OverclockMode>(),
        IdOf<NetworkStackSettings>(), IdOf<SecureBootSetup>(), page_variable::kTimeout}) {
    StoreDefault(id);
  }
  // Kept from the operating system.
  StoreDefault(IdOf<PasswordRecord>(), kStoredBootVariable);
  StoreDefault(IdOf<OptionalStandIns>(), kStoredBootVariable);
  StoreIfMissing(IdOf<BoardItemControl>(), kStoredBootVariable, AsBytes(kBoardItems));
  StoreIfMissing(kFtmActiveFlag, kStoredBootVariable, AsBytes(uint8_t{0}));
}

}  // namespace board
