#include "engine/textui/objects/message_box.h"

#include <algorithm>

#include "engine/core/engine_state.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/textui/dialogs/message_boxes.h"
#include "engine/textui/screen/console_mode.h"
#include "engine/textui/screen/glyphs.h"
#include "engine/textui/screen/text_layout.h"
#include "platform/format.h"
#include "strings/textui.h"

namespace textui {
namespace {

using engine::BootPhase;
using engine::GetText;

constexpr int kMaxWidth = 45;
constexpr int kPadding = 4;  // The frame and a blank, on both sides.
constexpr int kHintPadding = 8;
constexpr int kButtonRows = 2;  // The separator and the labels.
constexpr int kMaxLabelWidth = 10;
constexpr int kFull = 100;

CellColour StyleColours(uint8_t style) {
  static constexpr std::array<CellColour, 8> kColours = {
      kWhite | kOnBlue, kBlue | kOnLightGrey, kWhite | kOnBlue,      kWhite | kOnGreen,
      kWhite | kOnRed,  kWhite | kOnRed,      kWhite | kOnLightGrey, kWhite | kOnLightGrey};
  return kColours[style < kColours.size() ? style : 0];
}

std::vector<Text> ButtonLabels(TextMessageBox::Content& content) {
  switch (content.type.buttons) {
    case MessageBoxButtons::Ok:
      return {GetText(strings::Ok)};
    case MessageBoxButtons::OkCancel:
      return {GetText(strings::Ok), GetText(strings::Cancel)};
    case MessageBoxButtons::YesNo:
      return {GetText(strings::Yes), GetText(strings::No)};
    case MessageBoxButtons::Custom:
      return std::move(content.custom_buttons);
    default:
      return {};
  }
}

// The percentage that one cell stands for, chosen so that the bar ends near its right edge.
int PercentPerCell(int cells) {
  constexpr int kMaxRemainder = 2;
  while (kFull % cells > kMaxRemainder) --cells;
  return kFull / cells;
}

}  // namespace

TextMessageBox::TextMessageBox(Content content)
    : TextPopup(Style::Plain, Text(content.title)),
      buttons_(content.type.buttons),
      labels_(ButtonLabels(content)),
      hint_(content.hint) {
  if (engine::TheEngineState().boot_phase() == BootPhase::GraphicalSetup) {
    saved_screen_ = TheTextScreen().SaveTextScreen();
  } else if (engine::TheEngineState().boot_phase() == BootPhase::Booting) {
    ClearGraphicsScreen();
    TheTextScreen().ClearTextScreen();
  }
  SetAttribute(StyleColours(content.style));
  message_.SetAttribute(attribute());
  message_.SetAlignment(content.type.alignment);
  message_.SetText(content.message);
  Arrange(content.message);
}

TextMessageBox::~TextMessageBox() {
  if (engine::TheEngineState().boot_phase() == BootPhase::GraphicalSetup) {
    TheTextScreen().RestoreTextScreen(std::move(saved_screen_));
  }
}

void TextMessageBox::Arrange(TextView message) {
  int width = std::max(WidestLine(message), TextColumns(title())) + kPadding;
  if (!hint_.empty()) width = std::max(width, TextColumns(hint_) + kHintPadding);
  width = std::min(width, kMaxWidth);

  const int other_rows = kPadding + (buttons_ == MessageBoxButtons::None ? 0 : kButtonRows);
  Place(width, message_.ControlHeight(width - 2) + other_rows);
  // The blank row below the message is spare room for a longer one.
  message_.SetPosition(area().column + 1, area().row + 2);
  message_.SetDimensions(area().width - 2, area().height - other_rows + 1);
}

void TextMessageBox::SetPercentage(uint64_t percentage) {
  percentage_ = std::min<uint64_t>(percentage, kFull);
}

void TextMessageBox::Draw() {
  TextPopup::Draw();
  message_.Draw();
  if (buttons_ != MessageBoxButtons::None) {
    TheTextScreen().DrawRule(area().column, area().bottom() - 1 - kButtonRows, area().width,
                             glyph::kLeftTee, glyph::kRightTee);
  }
  if (buttons_ == MessageBoxButtons::Progress) DrawProgressBar();
  DrawButtons();
  const bool shows_hint =
      buttons_ == MessageBoxButtons::None || buttons_ == MessageBoxButtons::Progress;
  if (shows_hint && !hint_.empty()) DrawCaption(hint_, area().bottom() - 1);
  TheTextScreen().FlushScreenRows();
}

int TextMessageBox::ButtonColumn(int index, int label_width) const {
  const int width = area().width;
  if (buttons_ == MessageBoxButtons::Ok) return width / 2;
  if (buttons_ != MessageBoxButtons::Custom) return width / 3 * (index + 1) - 2;
  const int slot = width / labels_.size();
  return slot * index + (slot - label_width) / 2;
}

void TextMessageBox::DrawButtons() const {
  const int count = labels_.size();
  for (int index = 0; index < count; ++index) {
    const int room = buttons_ == MessageBoxButtons::Custom ? area().width / count : kMaxLabelWidth;
    const TextView label = CutToWidth(labels_[index], room);
    TheTextScreen().DrawText(area().column + ButtonColumn(index, TextColumns(label)),
                             area().bottom() - 2, label, index == selected_ ? kWhite : attribute());
  }
}

void TextMessageBox::DrawProgressBar() const {
  const CellRect box = area();
  const int length = std::max(box.width - 2, 1);
  const int step = PercentPerCell(length);
  const int filled =
      percentage_ == kFull ? length : std::min((percentage_ + step - 1) / step, length);
  TheTextScreen().DrawText(box.column + 1, box.bottom() - 2, Repeated(glyph::kFullBlock, filled),
                           WithForeground(attribute(), kCyan));
  TheTextScreen().DrawTextAligned(box.column, box.right(), box.bottom() - 1 - kButtonRows,
                                  TextAlignment::Centre, FormatWideString(u"%d%%", percentage_),
                                  attribute());
}

bool TextMessageBox::HandleAction(Action& action) {
  if (!action.key()) return false;
  switch (action.Kind()) {
    case ActionKind::Left:
      if (selected_ > 0) --selected_;
      break;
    case ActionKind::Right:
      if (selected_ + 1 < static_cast<int>(labels_.size())) ++selected_;
      break;
    case ActionKind::Select:
      if (buttons_ != MessageBoxButtons::None) choice_ = selected_;
      break;
    case ActionKind::Escape:
      choice_ = kEscapeChoice;
      break;
    default:
      break;
  }
  return true;
}

}  // namespace textui
