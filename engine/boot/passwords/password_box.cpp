#include "engine/boot/passwords/password_box.h"

#include <algorithm>

#include "engine/boot/post/console.h"
#include "engine/boot/post/console_modes.h"
#include "engine/boot/post/setup_launcher.h"
#include "engine/core/hooks/hooks.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/textui/screen/console_mode.h"
#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/efi/text_output.h"
#include "platform/scope_guard.h"
#include "platform/services.h"

namespace boot {
namespace {

using textui::TheTextScreen;

constexpr textui::CellColour kBoxColours = textui::kOnBlue | textui::kWhite;
constexpr textui::CellColour kFieldColours = textui::kOnLightGrey | textui::kBlue;

// From the box's edge to its text, and what the title needs besides itself.
constexpr int kMargin = 2;
constexpr int kTitlePadding = 6;
// The frame and the two hint lines.
constexpr int kRowsAroundInput = 4;

constexpr char16_t kFirstPrintable = u' ';
constexpr char16_t kLastPrintable = u'~';

void DrawLine(size_t column, size_t row, size_t width, TextView text, textui::CellColour colours) {
  TheTextScreen().FillArea(
      {static_cast<int>(column), static_cast<int>(row), static_cast<int>(width), 1}, colours);
  TheTextScreen().DrawText(column, row, textui::CutToWidth(text, width), colours);
  TheTextScreen().MarkRowsChanged(row, row);
  TheTextScreen().FlushScreenRows();
}

Result<SecretText> ReadThroughLauncher(SetupLauncherProtocol& launcher, size_t max_length,
                                       size_t column, size_t row) {
  std::vector<char16_t, WipingAllocator<char16_t>> buffer(max_length + 1);
  RETURN_IF_ERROR(launcher.ReadPasswordText(buffer.data(), max_length, column, row, 0));
  buffer.back() = 0;
  return SecretText(buffer.data());
}

void Edit(SecretText& text, const KeyRecord& key, size_t max_length) {
  if (key.character == efi::kCharBackspace) {
    text.RemoveLast();
  } else if (key.character >= kFirstPrintable && key.character <= kLastPrintable) {
    if (text.size() < max_length) text.Append(key.character);
  } else if (key.character == 0 && key.scan_code == efi::ScanCode::None) {
    engine::Hooks().key_refused.Run();
  }
}

}  // namespace

PasswordBox::PasswordBox(StringId title, size_t width) : width_(width) {
  if (auto* launcher = InitSetupLauncher()) {
    launcher->DrawPasswordBox(static_cast<uint16_t>(title), width, &column_, &row_);
    return;
  }
  ShowTextConsole();
  const std::optional<ConsoleSize> console = QueryConsoleSize();
  if (console && *console != TextScreenSize()) ShowIfPossible(textui::SetBestTextMode());
  textui::ClearGraphicsScreen();
  TheTextScreen().InvalidateConsoleImage();
  DrawPasswordBox(title);
}

void PasswordBox::DrawPasswordBox(StringId title_id) {
  const Text title = engine::GetText(title_id);
  const int widest = TheTextScreen().columns() - kMargin;
  const int wanted =
      std::max<int>(width_ + 2 * kMargin, textui::TextColumns(title) + kTitlePadding);
  const int lines = (wanted + widest - 1) / widest;
  const int width = std::min(wanted, widest);
  // Centred on the whole console: the margin only keeps a wide box off its edges.
  const int height = lines + kRowsAroundInput;
  const textui::CellRect box = {(TheTextScreen().columns() - width) / 2,
                                (TheTextScreen().rows() - height) / 2, width, height};

  TheTextScreen().FillArea(box, kBoxColours);
  TheTextScreen().DrawBox(box);
  TheTextScreen().DrawText(box.column + kMargin, box.row,
                           textui::CutToWidth(title, width - kMargin - 1), kBoxColours);
  TheTextScreen().MarkRowsChanged(box.row, box.bottom() - 1);
  TheTextScreen().FlushScreenRows();

  width_ = width - 2 * kMargin;
  column_ = box.column + kMargin;
  row_ = box.row + lines + 1;
}

void PasswordBox::Show(Line line, StringId text) const {
  DrawPasswordMessage(row_ + static_cast<int>(line), text, false);
}

void PasswordBox::ShowAndWait(StringId text) const { DrawPasswordMessage(row_, text, true); }

void PasswordBox::DrawPasswordMessage(size_t row, StringId text, bool wait_for_enter) const {
  if (auto* launcher = InitSetupLauncher()) {
    return launcher->DrawPasswordMessage(width_, static_cast<uint16_t>(text), column_, row,
                                         wait_for_enter);
  }
  DrawLine(column_, row, width_, engine::GetText(text), kBoxColours);
  if (!wait_for_enter) return;
  while (WaitForConsoleKey().UnicodeChar != efi::kCharEnter) continue;
  DrawLine(column_, row, width_, {}, kBoxColours);
}

void PasswordBox::DrawField(size_t length, size_t max_length) const {
  ShowCursor(false);
  DrawLine(column_, row_, max_length, Text(length, u'*'), kFieldColours);
  if (efi::SimpleTextOutputProtocol* out = SystemTable().ConOut) {
    ShowIfPossible(out->SetCursorPosition(out, column_ + std::min(length, max_length - 1), row_));
  }
  ShowCursor(true);
}

Result<SecretText> PasswordBox::ReadPasswordText(size_t max_length) const {
  if (auto* launcher = InitSetupLauncher()) {
    return ReadThroughLauncher(*launcher, max_length, column_, row_);
  }
  const ScopeGuard finish([] {
    ResetKeyboard();
    ShowCursor(false);
  });
  for (SecretText text;;) {
    DrawField(text.size(), max_length);
    const KeyRecord key = WaitForPostKey();
    if (key.character == efi::kCharEnter) return text;
    if (key.scan_code == efi::ScanCode::Escape) return Status::Aborted;
    Edit(text, key, max_length);
  }
}

}  // namespace boot
