#include "engine/boot/post/progress_bar.h"

#include <algorithm>

#include "engine/boot/boot_state.h"
#include "engine/boot/post/boot_screen_services.h"
#include "engine/boot/post/graphics.h"
#include "platform/singleton.h"

namespace boot {
namespace {

constexpr efi::BltPixel kBlack = 0x000000;
constexpr efi::BltPixel kGrey = 0xC0C0C0;
constexpr size_t kFrame = 2;

}  // namespace

Status ProgressBar::Start(Rect area, size_t steps) {
  if (steps == 0) return Status::InvalidParameter;
  step_width_ = area.width / steps;
  area_ = {area.x, area.y, step_width_ * steps, area.height};
  done_width_ = 0;
  started_ = true;
  return Status::Success;
}

Status ProgressBar::Step() {
  if (!started_) return Status::Unsupported;
  done_width_ += step_width_;
  if (screen_ready_ && done_width_ <= area_.width && TheBootState().quiet_boot) Draw();
  return Status::Success;
}

void ProgressBar::OnScreenReady() {
  screen_ready_ = true;
  if (started_) ShowIfPossible(BootScreenServices().StepProgressBar());
}

void ProgressBar::Draw() const {
  FillScreen(area_, kGrey);
  const size_t filled = std::max(done_width_, kFrame);
  if (filled + kFrame >= area_.width || 2 * kFrame >= area_.height) return;
  FillScreen({area_.x + filled, area_.y + kFrame, area_.width - filled - kFrame,
              area_.height - 2 * kFrame},
             kBlack);
}

ProgressBar& LogoProgress() { return Singleton<ProgressBar>(); }

}  // namespace boot
