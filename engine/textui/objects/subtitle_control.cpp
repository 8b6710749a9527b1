#include "engine/textui/objects/subtitle_control.h"

#include <algorithm>

#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"

namespace textui {

void SubtitleControl::SetText(TextView text) {
  if (text == text_) return;
  text_ = text;
  first_line_ = 0;
}

int SubtitleControl::ControlHeight(int width) const { return CountWrappedLines(text_, width); }

void SubtitleControl::Draw() {
  const CellRect block = area();
  const std::vector<Text> lines = WrapTextForDrawing(text_, block.width);
  const int count = lines.size();
  first_line_ = std::clamp(first_line_, 0, std::max(count - block.height, 0));

  for (int row = block.row, line = first_line_; row < block.bottom(); ++row, ++line) {
    TheTextScreen().DrawText(block.column, row, Repeated(u' ', block.width), attribute());
    if (line >= count) continue;
    TheTextScreen().DrawTextAligned(block.column, block.right(), row, alignment_, lines[line],
                                    attribute());
  }
  MarkOwnRows();
}

bool SubtitleControl::HandleAction(Action& action) {
  const ActionKind kind = scrolls_ ? action.Kind() : ActionKind::None;
  if (kind == ActionKind::ScrollHelpUp || kind == ActionKind::ScrollHelpDown) {
    first_line_ += kind == ActionKind::ScrollHelpUp ? -1 : 1;
    Draw();
  }
  return false;
}

}  // namespace textui
