#pragma once

#include "platform/event.h"

namespace tools {

// The progress popup, open for as long as this lives. It reads no input.
class DownloadWaitBox {
 public:
  DownloadWaitBox();
  DownloadWaitBox(const DownloadWaitBox&) = delete;
  ~DownloadWaitBox();

  // May be called very often: it draws ten times a second at most.
  void Update(size_t percent);

 private:
  Event redraw_due_;
  size_t shown_percent_ = SIZE_MAX;
};

}  // namespace tools
