#include "engine/textui/screen/console_mode.h"

#include "engine/textui/screen/text_screen.h"
#include "platform/efi/graphics_output.h"
#include "platform/efi/text_output.h"
#include "platform/services.h"

namespace textui {
namespace {

Status SetModeOfSize(efi::SimpleTextOutputProtocol& console, const ScreenSizeProtocol& wanted) {
  for (int mode = 0; mode < console.Mode->MaxMode; ++mode) {
    size_t columns = 0;
    size_t rows = 0;
    if (IsError(console.QueryMode(&console, mode, &columns, &rows))) continue;
    if (columns == wanted.columns && rows == wanted.rows) return console.SetMode(&console, mode);
  }
  return Status::Unsupported;
}

}  // namespace

Status SetBestTextMode() {
  efi::SimpleTextOutputProtocol* console = SystemTable().ConOut;
  if (!console) return Status::Success;

  ShowIfPossible(console->Reset(console, false));
  TheTextScreen().InvalidateConsoleImage();
  if (!IsError(SetModeOfSize(*console, TheTextScreen().size_interface()))) return Status::Success;
  TheTextScreen().SetSize(kFallbackColumns, kFallbackRows);
  return console->SetMode(console, 0);
}

void ResetConsole() {
  efi::SimpleTextOutputProtocol* console = SystemTable().ConOut;
  if (!console) return;
  const int mode = console->Mode->Mode;
  ShowIfPossible(console->Reset(console, false));
  if (console->Mode->Mode != mode) SetModeIfPossible(console->SetMode(console, mode));
  TheTextScreen().InvalidateConsoleImage();
}

void ClearGraphicsScreen() {
  auto* display = LocateProtocol<efi::GraphicsOutputProtocol>();
  if (!display) return;

  efi::BltPixel black = 0;
  const efi::GraphicsModeInformation& mode = *display->Mode->Info;
  ShowIfPossible(display->Blt(display, &black, efi::BltOperation::VideoFill, 0, 0, 0, 0,
                              mode.HorizontalResolution, mode.VerticalResolution, 0));
  TheTextScreen().InvalidateConsoleImage();
}

void ShowConsoleCursor(int column, int row, CellColour attribute, bool visible) {
  efi::SimpleTextOutputProtocol* console = SystemTable().ConOut;
  if (!console) return;
  ShowIfPossible(console->SetAttribute(console, attribute));
  ShowIfPossible(console->SetCursorPosition(console, column, row));
  ShowIfPossible(console->EnableCursor(console, visible));
}

CursorVisibilityGuard::CursorVisibilityGuard()
    : was_visible_(SystemTable().ConOut && SystemTable().ConOut->Mode->CursorVisible) {}

CursorVisibilityGuard::~CursorVisibilityGuard() {
  if (auto* console = SystemTable().ConOut)
    ShowIfPossible(console->EnableCursor(console, was_visible_));
}

}  // namespace textui
