#include <algorithm>

#include "engine/textui/dialogs/message_boxes.h"
#include "engine/textui/objects/message_box.h"
#include "platform/event.h"
#include "platform/singleton.h"

namespace textui {
namespace {

// The one box that nobody waits for. POST goes on printing while it shows, so closing it gives
// back only the cells that are still the box's.
class TimedInfoBox {
 public:
  Result<efi::Event> Show(TextView title, TextView message, uint64_t seconds) {
    // The timer of the previous box must not fire in the middle of this.
    timer_.Close();
    Close();

    box_.emplace(CMessageBox::Content{title, message});
    beneath_ = Screen().SaveTextScreen();
    box_->Draw();
    drawn_ = Screen().SaveTextScreen();
    if (seconds == 0) return efi::Event{};

    const Duration delay = Seconds(std::min<uint64_t>(seconds, UINT32_MAX));
    ASSIGN_OR_RETURN(timer_, Event::After(delay, [this] { Close(); }));
    return timer_.handle();
  }

 private:
  void Close() {
    if (!box_) return;
    TextScreen& screen = Screen();
    const std::span<Cell> cells = screen.cells();
    for (size_t at = 0; at < cells.size(); ++at) {
      if (cells[at] == (*drawn_)[at]) cells[at] = (*beneath_)[at];
    }
    screen.MarkRowsChanged(box_->area().row, box_->area().bottom());
    screen.FlushScreenRows();
    box_.reset();
    timer_.Close();
  }

  std::optional<CMessageBox> box_;
  SavedScreen beneath_;
  SavedScreen drawn_;
  Event timer_;
};

}  // namespace

Result<efi::Event> RunTimedInfoBox(TextView title, TextView message, uint64_t seconds) {
  return Singleton<TimedInfoBox>().Show(title, message, seconds);
}

}  // namespace textui
