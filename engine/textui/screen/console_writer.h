#pragma once

#include <optional>
#include <span>

#include "engine/textui/screen/screen_cells.h"
#include "platform/efi/text_output.h"

namespace textui {

// Sends rows to the slow console with as few calls and characters as it can. Lives for one flush,
// since others may move the cursor or change the attribute in between.
class ConsoleWriter {
 public:
  explicit ConsoleWriter(efi::SimpleTextOutputProtocol& console) : console_(console) {}

  // `shown` is what the console has in the same cells now.
  void WriteRow(int row, std::span<const Cell> wanted, std::span<const Cell> shown);

 private:
  struct Position {
    int column;
    int row;

    bool operator==(const Position&) const = default;
  };

  void WriteRun(Position start, std::span<const Cell> run);

  efi::SimpleTextOutputProtocol& console_;
  std::optional<CellColour> attribute_;
  std::optional<Position> cursor_;
};

}  // namespace textui
