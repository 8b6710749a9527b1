#include "setup/favourites/favourites.h"

#include <algorithm>

#include "board_strings/forms.h"
#include "engine/boot/options/order_variables.h"
#include "engine/core/conditions/special_test.h"
#include "engine/core/model/setup_data.h"
#include "forms/board_setup_ids.h"
#include "platform/byte_reader.h"
#include "platform/singleton.h"
#include "setup/model/pages.h"
#include "setup/model/row_control.h"

namespace setup {
namespace {

using engine::Control;

namespace board_forms = forms::board_setup::form;

struct DefaultFavourite {
  StringId prompt;  // In the board's own strings.
  efi::FormId form_id;
};

constexpr DefaultFavourite kDefaults[] = {{board_strings::OverclockTuner, board_forms::kTuning},
                                          {board_strings::MemoryFrequency, board_forms::kTuning},
                                          {board_strings::CoreVoltage, board_forms::kTuning},
                                          {board_strings::CoreOffset, board_forms::kTuning},
                                          {board_strings::CoreOffsetSign, board_forms::kTuning},
                                          {board_strings::CoreOverride, board_forms::kTuning},
                                          {board_strings::SocOverride, board_forms::kTuning},
                                          {board_strings::DramVoltage, board_forms::kTuning},
                                          {board_strings::SataMode, board_forms::kSata},
                                          {board_strings::OnboardDevices, board_forms::kAdvanced},
                                          {board_strings::PowerManagement, board_forms::kAdvanced},
                                          {board_strings::FastBoot, board_forms::kBoot},
                                          {board_strings::BootLogo, board_forms::kBoot},
                                          {board_strings::Virtualization, board_forms::kProcessor},
                                          {board_strings::Multithreading, board_forms::kProcessor},
                                          {board_strings::SetupMode, board_forms::kBoot}};

bool IsDefault(const engine::Page& page, const Control& control) {
  return std::any_of(std::begin(kDefaults), std::end(kDefaults), [&](DefaultFavourite entry) {
    return control.prompt == entry.prompt && IsBoardForm(page, entry.form_id);
  });
}

void NoteEmptied(bool emptied) {
  KeepStoredValueIfRefused(
      boot::UpdateVariable(kFavouritesEmptied, kStoredBootVariable, AsBytes(uint8_t{emptied})));
}

}  // namespace

Favourite Favourite::Of(const Control& control) {
  return {control.ordinal, 0, engine::FindPage(control.page)->form_id};
}

const Control* Favourite::FindControl() const {
  const engine::Page* page = FindPageByFormId(form_id);
  if (!page) return nullptr;
  for (const Control* control : page->controls) {
    if (Of(*control) == *this && CanBeFavourite(*control)) return control;
  }
  return nullptr;
}

bool CanBeFavourite(const Control& control) {
  if (!HasRow(control.kind) || IsStatement(control.kind) || control.prompt == StringId::None) {
    return false;
  }
  const std::optional<engine::SpecialTest> test = engine::GetConditionQuestionId(control);
  return !test || !test->IsRepeated();
}

void Favourites::LoadFavourites() {
  if (std::exchange(loaded_, true)) return;
  // A list cut short keeps its whole records: only the broken tail is lost.
  const Result<Buffer> stored = ReadVariableAlloc(kFavouritesVariable);
  if (stored && stored->size() >= sizeof(Favourite)) {
    for (const Favourite favourite : ReadArray<Favourite>(*stored)) Append(favourite);
  } else if (ReadVariable<uint8_t>(kFavouritesEmptied).value_or(0) == 0) {
    AddDefaults();
  }
}

Status Favourites::Save() const {
  return boot::UpdateVariable(kFavouritesVariable, kStoredRuntimeVariable, ElementBytes(records_));
}

std::vector<Favourite> Favourites::ListPresent() const {
  std::vector<Favourite> present = records_;
  std::erase_if(present, [](Favourite favourite) { return !favourite.FindControl(); });
  return present;
}

bool Favourites::AddFavourite(Favourite favourite) {
  if (!Append(favourite)) return false;
  NoteEmptied(false);
  return true;
}

bool Favourites::RemoveFavouriteByControl(Favourite favourite) {
  return std::erase(records_, favourite) != 0;
}

void Favourites::DeleteAllFavourites() {
  for (const Favourite favourite : ListPresent()) RemoveFavouriteByControl(favourite);
  NoteEmptied(true);
}

void Favourites::RecoverDefaultFavourites() {
  for (const Favourite favourite : ListPresent()) RemoveFavouriteByControl(favourite);
  AddDefaults();
  NoteEmptied(false);
}

void Favourites::AddDefaults() {
  for (const engine::Page& page : engine::Model().pages()) {
    for (const Control* control : page.controls) {
      if (IsDefault(page, *control)) Append(Favourite::Of(*control));
    }
  }
}

bool Favourites::Append(Favourite favourite) {
  if (std::find(records_.begin(), records_.end(), favourite) != records_.end()) return false;
  records_.push_back(favourite);
  return true;
}

Favourites& FavouriteList() { return Singleton<Favourites>(); }

}  // namespace setup
