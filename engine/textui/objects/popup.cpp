#include "engine/textui/objects/popup.h"

#include <algorithm>

#include "engine/core/strings/text_metrics.h"
#include "engine/textui/screen/text_layout.h"

namespace textui {

TextPopup::TextPopup(Style style, Text title) : style_(style), title_(std::move(title)) {
  const engine::ColourScheme colours = Colours();
  SetAttribute(colours.popup_foreground | colours.popup_background);
}

void TextPopup::SetLegend(TextView legend) {
  legend_.clear();
  for (TextView line : engine::SplitLines(legend)) legend_.push_back(Text(line));
}

int TextPopup::TitleBarRows() const { return style_ == Style::Extended && !title_.empty() ? 2 : 0; }

int TextPopup::LegendRows() const { return legend_.empty() ? 0 : legend_.size() + 1; }

void TextPopup::Place(int width, int height) {
  const TextScreen& screen = TheTextScreen();
  // The last row is out of the reach of fills.
  const int usable_rows = screen.rows() - 1;
  if (width > screen.columns()) width = screen.columns() - kScreenMargin;
  height = std::min(height, usable_rows);
  SetDimensions(width, height);

  const int lowest_row = std::max(usable_rows - height - LegendRows(), TitleBarRows());
  SetPosition((screen.columns() - width) / 2, std::min((screen.rows() - height) / 2, lowest_row));
}

void TextPopup::Draw() {
  if (style_ == Style::Extended) return DrawExtended();
  TheTextScreen().DrawShadowBox(area(), attribute(), /*with_frame=*/true, /*with_shadow=*/true);
  if (!title_.empty()) DrawTitle(area().row);
  TheTextScreen().MarkRowsChanged(area().row, area().bottom());
}

void TextPopup::DrawExtended() const {
  TextScreen& screen = TheTextScreen();
  const CellRect body = area();
  const CellRect whole = {body.column, body.row - TitleBarRows(), body.width,
                          TitleBarRows() + body.height + LegendRows()};
  screen.FillArea(whole, attribute());
  if (!title_.empty()) {
    screen.DrawBox({body.column, whole.row, body.width, TitleBarRows() + 1});
    DrawTitle(body.row - 1);
  }
  if (!legend_.empty()) {
    screen.DrawBox({body.column, body.bottom() - 1, body.width, LegendRows() + 1});
  }
  screen.DrawBox(whole);
  int row = body.bottom();
  for (const Text& line : legend_) DrawCaption(line, row++);
  screen.MarkRowsChanged(whole.row, whole.bottom() - 1);
}

void TextPopup::DrawPopupTitle(TextView text, int row) const {
  // Both corners, both blanks and the three dots.
  constexpr int kTitleTrim = 7;
  const Text shown = Padded(Abbreviate(text, area().width, area().width - kTitleTrim));
  TheTextScreen().DrawTextAligned(0, TheTextScreen().columns(), row, TextAlignment::Centre, shown,
                                  kKeepColour);
}

void TextPopup::DrawCaption(TextView text, int row) const {
  constexpr int kCaptionTrim = 5;
  DrawPopupTitle(Abbreviate(text, area().width - 2, area().width - kCaptionTrim), row);
}

}  // namespace textui
