#include "engine/boot/flow/text_boot_menu.h"

#include <algorithm>

#include "engine/boot/post/console.h"
#include "engine/boot/post/console_modes.h"
#include "engine/textui/screen/console_mode.h"
#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"

namespace boot {
namespace {

using textui::CellRect;
using textui::TheTextScreen;

constexpr size_t kMaxVisibleRows = 8;
constexpr int kNameWidth = 28;
constexpr int kShortenedNameWidth = 25;

constexpr CellRect kTitleFrame = {17, 7, 35, 3};
constexpr int kTitleColumn = 30;
constexpr int kNameColumn = 20;
constexpr int kMarkerColumn = 50;
constexpr int kJointRow = 9;
constexpr int kFirstNameRow = 10;

void Put(int column, int row, char16_t character) {
  TheTextScreen().SetScreenCell(character, row * TheTextScreen().columns() + column);
}

}  // namespace

TextBootMenu::TextBootMenu(std::vector<Text> names)
    : names_(std::move(names)), visible_rows_(std::min(names_.size(), kMaxVisibleRows)) {}

std::optional<size_t> TextBootMenu::Run() {
  ShowTextConsole();
  ShowIfPossible(textui::SetBestTextMode());
  textui::ClearGraphicsScreen();
  TheTextScreen().InvalidateConsoleImage();
  for (;;) {
    Draw();
    const efi::InputKey key = WaitForConsoleKey();
    if (key.UnicodeChar == efi::kCharEnter) return highlighted_;
    if (key.ScanCode == efi::ScanCode::Escape) return std::nullopt;
    if (key.ScanCode == efi::ScanCode::Up) MoveTo(highlighted_ - 1);
    if (key.ScanCode == efi::ScanCode::Down) MoveTo(highlighted_ + 1);
  }
}

void TextBootMenu::MoveTo(size_t entry) {
  if (entry >= names_.size()) return;
  highlighted_ = entry;
  if (entry < first_visible_) --first_visible_;
  if (entry >= first_visible_ + visible_rows_) ++first_visible_;
}

void TextBootMenu::Draw() const {
  const int rows = visible_rows_;
  TheTextScreen().ResetTextScreen();
  TheTextScreen().DrawBox(kTitleFrame);
  TheTextScreen().DrawText(kTitleColumn, kTitleFrame.row + 1, u"BBS MENU", textui::kWhite);
  TheTextScreen().DrawBox({kTitleFrame.column, kJointRow, kTitleFrame.width, rows + 2});
  Put(kTitleFrame.column, kJointRow, u'├');
  Put(kTitleFrame.right() - 1, kJointRow, u'┤');

  for (int row = 0; row < rows; ++row) {
    const size_t entry = first_visible_ + row;
    TheTextScreen().DrawText(kNameColumn, kFirstNameRow + row,
                             textui::Abbreviate(names_[entry], kNameWidth, kShortenedNameWidth),
                             entry == highlighted_ ? textui::kWhite : textui::kLightGrey);
  }
  if (first_visible_ > 0) Put(kMarkerColumn, kFirstNameRow, u'▲');
  if (names_.size() > visible_rows_) Put(kMarkerColumn, kFirstNameRow + rows - 1, u'▼');
  TheTextScreen().MarkAllRowsChanged();
  TheTextScreen().FlushScreenRows();
}

}  // namespace boot
