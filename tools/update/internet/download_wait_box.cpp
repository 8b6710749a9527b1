#include "tools/update/internet/download_wait_box.h"

#include "engine/core/strings/hii_strings.h"
#include "platform/services.h"
#include "setup/popups/common_popups.h"
#include "strings/internet.h"

namespace tools {
namespace {

constexpr Duration kRedrawPause = Milliseconds(100);
constexpr Duration kKeyPause = Milliseconds(50);
constexpr size_t kComplete = 100;

}  // namespace

DownloadWaitBox::DownloadWaitBox()
    : redraw_due_(Event::After({}).value_or({})), keys_due_(Event::After({}).value_or({})) {
  using engine::GetText;
  const Text message = GetText(strings::DownloadingFile) + u'\n' +
                       GetText(strings::PleaseWaitForDownload) + u'\n' +
                       GetText(strings::EscCancelsDownload);
  setup::PaintProgressPopup(GetText(strings::DownloadTitle), message, 0);
}

DownloadWaitBox::~DownloadWaitBox() {
  ReleaseQuietly(setup::RunProgressPopup(ProgressBoxAction::Close, {}, {}, 0, nullptr));
  // A key typed meanwhile must not answer the question that follows.
  if (auto* input = SystemTable().ConIn) ResetKeyboardIfPossible(input->Reset(input, false));
}

void DownloadWaitBox::Update(size_t percent) {
  // The last figure stays on show while the file is unzipped and copied.
  if (percent == shown_percent_ || (percent < kComplete && !redraw_due_.Check())) return;
  shown_percent_ = percent;
  setup::PaintProgressPopup({}, {}, percent);
  // Counted from here, so that slow drawing cannot starve the download.
  redraw_due_.StartTimerIfPossible(kRedrawPause);
}

bool DownloadWaitBox::CancelRequested() {
  if (cancel_requested_ || !keys_due_.Check()) return cancel_requested_;
  keys_due_.StartTimerIfPossible(kKeyPause);
  auto* input = SystemTable().ConIn;
  efi::InputKey key{};
  while (!cancel_requested_ && input && IsOk(input->ReadKeyStroke(input, &key))) {
    cancel_requested_ = key.ScanCode == efi::ScanCode::Escape;
  }
  return cancel_requested_;
}

}  // namespace tools
