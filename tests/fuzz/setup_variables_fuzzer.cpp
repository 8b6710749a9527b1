// Whatever an operating system can leave in the variables that setup reads and writes back: the
// cached settings, the favourites, the change log and the front page's order, each at any size.
// The input is a series of {u8 variable, u16 size, value}; a variable number past the table below
// names a position in the variable list.

#include <algorithm>
#include <cstdlib>

#include "engine/core/model/setup_data.h"
#include "engine/core/saving/save.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/default_caches.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/byte_reader.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/drive_security_record.h"
#include "platform/variables/fan_settings.h"
#include "platform/variables/network_stack.h"
#include "platform/variables/page_variables.h"
#include "platform/variables/password_record.h"
#include "platform/variables/secure_boot_setup.h"
#include "platform/variables/tool_requests.h"
#include "scripts/setup_data/images.h"
#include "setup/favourites/favourites.h"
#include "setup/front_page/front_page.h"
#include "setup/model/value_editor.h"
#include "tests/fuzz/setup_data_fuzzing.h"
#include "tests/host/fake/machine.h"
#include "tools/change_log/event_log.h"

namespace {

using namespace engine;

// The order is part of the input format: a number below 18 picks its entry here, so adding or
// moving one changes what saved inputs mean.
constexpr VariableId kVariables[] = {
    IdOf<SetupVariable>(),
    IdOf<FanSettings>(),
    IdOf<FanPresets>(),
    IdOf<NetworkStackSettings>(),
    IdOf<SecureBootSetup>(),
    fuzzing::kOrderedSettings,
    page_variable::kPlatformLang,
    page_variable::kTimeout,
    page_variable::kUserDefaults,
    IdOf<PasswordRecord>(),
    IdOf<DriveSecurityRecord>(),
    boot_variable::kBootOrder,
    boot_variable::kLegacyDevOrder,
    boot_variable::kDriverOrder,
    setup::kFavouritesVariable,
    setup::kFavouritesEmptied,
    {u"BiosEventLog", kBoardToolsGuid},
    setup::kPanelOrder,
};

// The index must be below the size of the variable list, since the record is dereferenced
// unchecked. StoreVariables keeps to this with its modulo.
VariableId IdAt(VariableIndex index) {
  const VariableRecord& record = *FindVariable(index);
  return {record.name.c_str(), record.guid};
}

// Setup data must be indexed first: `count` comes from the model and is a divisor below.
void StoreVariables(Bytes input) {
  const size_t count = Model().variables().size();
  for (ByteReader reader(input); !reader.AtEnd();) {
    const uint8_t which = reader.U8();
    const uint16_t size = reader.U16();
    const Bytes value = reader.Take(size);
    // With 18 entries above and, say, 40 variables in the model, number 17 is the panel order, 18
    // is variable 0 and 60 is variable (60 - 18) % 40 = 2.
    const VariableId id = which < std::size(kVariables)
                              ? kVariables[which]
                              : IdAt((which - std::size(kVariables)) % count);
    // The value has already been taken from the reader, so skipping a nameless variable leaves the
    // next record aligned.
    if (!id.name[0]) continue;
    IgnoreStatus(WriteVariable(id, kStoredRuntimeVariable, value),
                 "any outcome is fine, as long as nothing breaks");
  }
}

// A settings record of one layout reaches the readers, and storage after a save, at its size.
void ExpectDeclaredSizes(bool stored) {
  for (VariableIndex index = 0; index < CurrentValues().size(); ++index) {
    // Variables without one fixed size may have any length here.
    if (!HasFixedSize(index)) continue;
    const size_t size =
        stored ? ReadVariableByIndex(index).size() : CurrentValues().Get(index).size();
    // Size 0 passes, so a variable that has no value is not a failure.
    if (size != 0 && size != FindVariable(index)->size) std::abort();
  }
}

// Has the editor of each control's kind read the current value, whatever bytes the input left
// there. The results are dropped; the reads themselves are the test.
void ReadEveryControl() {
  for (const Page& page : Model().pages()) {
    for (const Control* control : page.controls) {
      if (!control->opcode) continue;
      if (const setup::ValueEditor* editor = setup::ValueEditor::For(control->kind)) {
        editor->ItemValueOf(*control);
      }
    }
  }
}

// Runs after the caches are loaded. Each list is read from variables that the input may have
// filled with bytes of any length.
void ExerciseLists() {
  setup::Favourites& favourites = setup::FavouriteList();
  favourites.LoadFavourites();
  favourites.ListPresent();
  IgnoreStatus(favourites.Save(), "any outcome is fine, as long as nothing breaks");
  // After the save, storage must hold whole records. A variable that can't be read counts as
  // empty, and 0 bytes pass as well.
  if (ReadVariableAlloc(setup::kFavouritesVariable).value_or({}).size() %
      sizeof(setup::Favourite)) {
    std::abort();
  }

  for (const Text& line : tools::ReadEventLog()) {
    if (line.find(u'\0') != Text::npos) std::abort();
  }

  // Sorting leaves only the question of which panels are present: 9, 5, 6, 7, 8 passes, while a
  // missing, repeated or foreign number aborts, as in 5, 5, 6, 7, 8.
  std::vector<uint16_t> order = setup::ReadPanelOrder();
  std::sort(order.begin(), order.end());
  if (order != std::vector<uint16_t>{5, 6, 7, 8, 9}) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fake::Machine machine;
  fuzzing::LoadBoardSetupData();
  StoreVariables({data, size});

  // The cache is filled twice, first without defaults and then with the standard ones, which
  // LoadDefaultCaches prepares in between. The declared sizes must hold after both.
  IgnoreStatus(LoadVariableCache(), "any outcome is fine, as long as nothing breaks");
  ExpectDeclaredSizes(false);
  IgnoreStatus(LoadDefaultCaches(), "any outcome is fine, as long as nothing breaks");
  IgnoreStatus(LoadVariableCache(&StandardDefaults()),
               "any outcome is fine, as long as nothing breaks");
  ExpectDeclaredSizes(false);
  FindCached<SetupVariable>();
  ReadEveryControl();
  ExerciseLists();
  // Storage is checked only after a successful save, because until then it may still hold the odd
  // sizes that StoreVariables wrote.
  if (IsOk(SaveAllVariables())) ExpectDeclaredSizes(true);
  return 0;
}
