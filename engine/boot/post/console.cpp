#include "engine/boot/post/console.h"

#include "engine/textui/screen/text_screen.h"
#include "platform/efi/text_output.h"
#include "platform/event.h"
#include "platform/services.h"

namespace boot {
namespace {

constexpr Duration kPollInterval = Milliseconds(10);

Result<KeyRecord> ReadKeyRecord() {
  auto* keyboard = HandleProtocol<KeyCodeInputProtocol>(SystemTable().ConsoleInHandle);
  if (!keyboard) return Status::Unsupported;
  KeyRecord key;
  RETURN_IF_ERROR(keyboard->ReadKey(keyboard, &key));
  return key;
}

}  // namespace

std::optional<ConsoleSize> QueryConsoleSize() {
  efi::SimpleTextOutputProtocol* out = SystemTable().ConOut;
  if (!out) return std::nullopt;
  ConsoleSize size;
  if (IsOk(out->QueryMode(out, out->Mode->Mode, &size.columns, &size.rows))) return size;
  textui::TheTextScreen().SetSize(textui::kFallbackColumns, textui::kFallbackRows);
  return std::nullopt;
}

ConsoleSize TextScreenSize() {
  const ScreenSizeProtocol& size = textui::TheTextScreen().size_interface();
  return {size.columns, size.rows};
}

void SetScreenMode(ScreenMode mode) {
  if (auto* control = LocateProtocol<ConsoleControlProtocol>())
    SetModeIfPossible(control->SetMode(control, mode));
}

bool IsScreenInGraphicsMode() {
  ScreenMode mode = ScreenMode::Text;
  if (auto* control = LocateProtocol<ConsoleControlProtocol>()) {
    ReadIfPossible(control->GetMode(control, &mode, nullptr, nullptr));
  }
  return mode != ScreenMode::Text;
}

void ShowCursor(bool visible) {
  if (efi::SimpleTextOutputProtocol* out = SystemTable().ConOut)
    ShowIfPossible(out->EnableCursor(out, visible));
}

void ClearConsole(textui::CellColour attribute) {
  textui::TheTextScreen().InvalidateConsoleImage();
  efi::SimpleTextOutputProtocol* out = SystemTable().ConOut;
  if (!out) return;
  ShowIfPossible(out->EnableCursor(out, false));
  ShowIfPossible(out->SetAttribute(out, attribute));
  ShowIfPossible(out->ClearScreen(out));
}

void ResetKeyboard() {
  if (efi::SimpleTextInputProtocol* in = SystemTable().ConIn)
    ResetKeyboardIfPossible(in->Reset(in, false));
}

Result<KeyRecord> ReadPostKey() {
  ASSIGN_OR_RETURN(const KeyRecord key, ReadKeyRecord());
  const bool blank = key.scan_code == efi::ScanCode::None && key.character == 0;
  if (key.IsPartial() && blank) return Status::NotReady;
  return key;
}

KeyRecord WaitForPostKey() {
  for (;; PauseBetweenPolls()) {
    if (const Result<KeyRecord> key = ReadKeyRecord()) return *key;
  }
}

efi::InputKey WaitForConsoleKey() {
  for (efi::InputKey key;; PauseBetweenPolls()) {
    efi::SimpleTextInputProtocol* in = SystemTable().ConIn;
    if (in && IsOk(in->ReadKeyStroke(in, &key))) return key;
  }
}

void PauseBetweenPolls() { Stall(kPollInterval); }

}  // namespace boot
