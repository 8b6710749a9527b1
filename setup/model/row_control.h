#pragma once

#include <optional>
#include <vector>

#include "engine/core/model/control.h"
#include "platform/text.h"

namespace setup {

// What one row of a page stands for. It is a copy, so it stays valid whatever becomes of the form.
struct RowControl {
  Text PromptText() const;
  Text HelpText() const;
  // The boot entry that the row stands for is disabled or hidden at present.
  bool IsUnavailable() const;

  engine::Control control;
  // In place of the control's own, for a row that names a device, a driver or a position.
  std::optional<Text> prompt = std::nullopt;
  // A place in the boot list. Which device that is changes with every edit of the boot order.
  std::optional<size_t> boot_entry = std::nullopt;
};

bool HasRow(engine::ControlKind kind);
// A row that is only read.
bool IsStatement(engine::ControlKind kind);

// For a control that is not repeated.
RowControl MakeRowControl(const engine::Control& control);

// The rows of a page, in order. A control that the form asks to have repeated gives one for each
// boot option, drive, driver or dynamic page; checks and rules give none.
std::vector<RowControl> ListRowControls(const engine::Page& page);

}  // namespace setup
