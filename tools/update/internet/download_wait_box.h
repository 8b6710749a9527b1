#pragma once

#include "platform/event.h"

namespace tools {

// The progress popup, open for as long as this lives. Esc asks for the download to end.
class DownloadWaitBox {
 public:
  DownloadWaitBox();
  DownloadWaitBox(const DownloadWaitBox&) = delete;
  ~DownloadWaitBox();

  // May be called very often: it draws ten times a second at most.
  void Update(size_t percent);

  // Reads the keys typed meanwhile, twenty times a second at most; true from the first Esc on.
  bool CancelRequested();

 private:
  Event redraw_due_;
  Event keys_due_;
  size_t shown_percent_ = SIZE_MAX;
  bool cancel_requested_ = false;
};

}  // namespace tools
