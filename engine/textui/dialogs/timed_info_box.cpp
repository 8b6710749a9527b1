#include <algorithm>

#include "engine/core/engine_state.h"
#include "engine/textui/dialogs/message_boxes.h"
#include "engine/textui/objects/message_box.h"
#include "platform/event.h"
#include "platform/singleton.h"

namespace textui {
namespace {

using engine::BootPhase;

// The one box that nobody waits for. POST goes on printing while it shows, so closing it gives
// back only the cells that are still the box's.
class TimedInfoBox {
 public:
  Result<efi::Event> Show(TextView title, TextView message, uint64_t seconds) {
    // The timer of the previous box must not fire in the middle of this.
    timer_.Close();
    Close();

    box_.emplace(TextMessageBox::Content{title, message});
    shown_in_ = engine::TheEngineState().boot_phase();
    beneath_ = TheTextScreen().SaveTextScreen();
    box_->Draw();
    drawn_ = TheTextScreen().SaveTextScreen();
    if (seconds == 0) return efi::Event{};

    const Duration delay = Seconds(std::min<uint64_t>(seconds, UINT32_MAX));
    ASSIGN_OR_RETURN(timer_, Event::After(delay, [this] { Close(); }));
    return timer_.handle();
  }

 private:
  void Close() {
    if (!box_) return;
    // Rows written now would cut through the picture of whoever has taken the display since.
    if (GiveCellsBack() && !IsUnderGraphics()) {
      TheTextScreen().MarkRowsChanged(box_->area().row, box_->area().bottom());
      TheTextScreen().FlushScreenRows();
    }
    box_.reset();
    timer_.Close();
  }

  // False when nothing of the box was left.
  bool GiveCellsBack() {
    const std::span<Cell> cells = TheTextScreen().cells();
    bool changed = false;
    for (size_t at = 0; at < cells.size(); ++at) {
      if (cells[at] != (*drawn_)[at]) continue;
      changed |= cells[at] != (*beneath_)[at];
      cells[at] = (*beneath_)[at];
    }
    return changed;
  }

  bool IsUnderGraphics() const {
    const BootPhase now = engine::TheEngineState().boot_phase();
    return now != shown_in_ && (now == BootPhase::GraphicalSetup || now == BootPhase::BootMenu);
  }

  std::optional<TextMessageBox> box_;
  BootPhase shown_in_ = BootPhase::Starting;
  SavedScreen beneath_;
  SavedScreen drawn_;
  Event timer_;
};

}  // namespace

Result<efi::Event> RunTimedInfoBox(TextView title, TextView message, uint64_t seconds) {
  return Singleton<TimedInfoBox>().Show(title, message, seconds);
}

}  // namespace textui
