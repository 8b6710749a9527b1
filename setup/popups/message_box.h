// Every question and error of the graphical setup.
#pragma once

#include <functional>

#include "engine/core/ports/query.h"
#include "platform/protocols/dialog_records.h"
#include "platform/text.h"

namespace setup {

// Shows the box and waits for the answer: true for Ok or Yes, false for Cancel, No and Esc. Buttons
// other than Ok and YesNo give Ok and Cancel.
bool ShowMessageBoxText(TextView title, TextView message,
                        MessageBoxButtons buttons = MessageBoxButtons::Ok);
bool ShowMessageBoxIds(StringId title, StringId message,
                       MessageBoxButtons buttons = MessageBoxButtons::Ok);

// "ERROR" with one button.
void ShowError(StringId message);

// Shows Ok and Cancel and returns at once, so it is safe inside a driver's callback. The box has
// closed by the time that either function runs.
void Confirm(const engine::Query& query, std::function<void()> on_ok,
             std::function<void()> on_cancel = {});

}  // namespace setup
