// Opens each dialog of the boot-screen services, as another firmware driver would, and reports the
// answers.

#include "platform/image_main.h"

#include <vector>

#include "platform/debug_console.h"
#include "platform/format.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/services.h"
#include "strings/textui.h"

namespace {

using Services = BootScreenServicesProtocol;

constexpr uint16_t Id(StringId id) { return static_cast<uint16_t>(id); }

void AskQuestions(const Services& services) {
  const auto ask = [&](const char16_t* title, const char16_t* message, MessageBoxButtons buttons) {
    // Stays 0 if the call fails without an answer, so the line below is written in either case.
    uint8_t choice = 0;
    // Written ahead of the call, which waits for the user: whoever follows the debug output learns
    // that a dialog is coming up and can then answer it.
    WriteDebugLine(u"asking");
    IgnoreStatus(
        services.ShowPostMessageBox(title, message, static_cast<uint8_t>(buttons), &choice),
        "the test driver shows what it can; the journey judges the outcome");
    WriteDebugLine(FormatWideString(u"choice %d", choice));
  };
  ask(u"WARNING", u"Clear Old Password. Continue?", MessageBoxButtons::YesNo);
  // Puts Latin letters with accents, Cyrillic, Chinese, Japanese, Korean, arrows and block
  // characters into one box, with line breaks in the text, so a glyph that cannot be drawn shows
  // up here.
  ask(u"警告",
      u"Mot de passe précédent\r\nWert außerhalb des Bereichs\r\n¿Borrar la contraseña?\r\n"
      u"Удалить старый пароль?\r\n將清除舊密碼。\r\n将清除旧密码。\r\n"
      u"古いパスワードを消去しますか？\r\n이전 암호를 지우시겠습니까?\r\n→←↑↓ ◄► ▲▼ █░",
      MessageBoxButtons::Ok);
}

void ShowProgress(const Services& services) {
  constexpr size_t kHalf = 50;
  // Create fills this in, and the updates and the Close pass it back to name the same box.
  void* box = nullptr;
  KeyEntry key;
  IgnoreStatus(services.ShowProgressBox(ProgressBoxAction::Create, u"Working",
                                        u"Copying the firmware to the backup region", u"Esc stops",
                                        0, &box, nullptr),
               "the test driver shows what it can; the journey judges the outcome");
  WriteDebugLine(u"working");
  // Each update also fetches a key. The progress stays at 50, so the box stands still until Escape
  // arrives and nothing else ends the loop.
  while (key.scan_code != efi::ScanCode::Escape) {
    IgnoreStatus(services.ShowProgressBox(ProgressBoxAction::Update, nullptr, nullptr, nullptr,
                                          kHalf, &box, &key),
                 "the test driver shows what it can; the journey judges the outcome");
  }
  IgnoreStatus(services.ShowProgressBox(ProgressBoxAction::Close, nullptr, nullptr, nullptr, 0,
                                        &box, nullptr),
               "what is let go of here is forgotten either way");
}

void ChooseDay(const Services& services) {
  constexpr int kWeeks = 4;
  std::vector<SelectionListItem> items;
  for (int week = 0; week < kWeeks; ++week) {
    // Counts through the string ids themselves, which works only while Sunday to Saturday are
    // numbered in a row. Four weeks of seven days make 28 entries, enough for a long list.
    for (uint16_t day = Id(strings::Sunday); day <= Id(strings::Saturday); ++day) {
      items.push_back({day});
    }
  }
  // The first Monday becomes a separator and the Tuesday after it is disabled, so the next
  // ordinary entry after index 0 is index 3.
  items[1].string_id = SelectionListItem::kSeparatorId;
  items[2].state = SelectionItemState::Disabled;

  // Starts at 0, which is also the index of the first entry, so "selected 0" alone does not prove
  // that a choice was made.
  uint16_t selected = 0;
  WriteDebugLine(u"choosing");
  IgnoreStatus(services.ShowSelectionPopup(nullptr, Id(strings::GeneralHelpTitle),
                                           Id(strings::SaveAndExitHelp), items.data(), items.size(),
                                           &selected),
               "the test driver shows what it can; the journey judges the outcome");
  WriteDebugLine(FormatWideString(u"selected %d", selected));
}

void FillMenu(const Services& services) {
  // Each buffer has one place more than the length given in its item, 4 + 1 and 8 + 1, for the
  // closing zero. The menu writes through these pointers, so both must live until the last line
  // has printed them.
  char16_t code[5] = u"";
  char16_t password[9] = u"";
  const PostMenuItem items[] = {
      {Id(strings::Monday), 4, CharacterClass::Digits, false, code},
      {Id(strings::CreateNewPassword), 8, CharacterClass::Any, true, password},
  };
  // A value with all bits set is no real handle; it serves as a marker in the place of one.
  const auto drivers_own_strings = reinterpret_cast<efi::HiiHandle>(UINTPTR_MAX);
  WriteDebugLine(u"filling");
  IgnoreStatus(services.ShowPostMenu(drivers_own_strings, Id(strings::WarningTitle), items,
                                     std::size(items), nullptr),
               "the test driver shows what it can; the journey judges the outcome");
  WriteDebugLine(FormatWideString(u"fields %s %s", code, password));
}

}  // namespace

// The dialogs come in a fixed order, each after the one before it has closed. Only a missing
// protocol ends the run with an error; a dialog that fails is passed over and the next one still
// gets its turn.
Status ImageMain(efi::Handle, efi::SystemTable*) {
  const auto* services = LocateProtocol<Services>();
  if (!services) return Status::NotFound;
  AskQuestions(*services);
  ShowProgress(*services);
  ChooseDay(*services);
  FillMenu(*services);
  return Status::Success;
}
