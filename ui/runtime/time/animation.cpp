#include "ui/runtime/time/animation.h"

#include <algorithm>

#include "platform/singleton.h"
#include "ui/runtime/slots.h"
#include "ui/runtime/time/clock.h"

namespace ui {
namespace {

// Takes a copy, because the call may destroy the animation that holds the function.
template <typename Function, typename... Arguments>
void Report(Function function, Arguments... arguments) {
  if (function) function(arguments...);
}

}  // namespace

Animation::~Animation() {
  if (manager_ != nullptr) manager_->Unregister(*this);
}

void Animation::StartAnimation() {
  Animations().Register(*this);
  start_time_ = NowMilliseconds();
  running_ = true;
  Report(on_started);
}

void Animation::Stop() { running_ = false; }

AnimationManager::~AnimationManager() {
  for (Animation* animation : slots_) {
    if (animation != nullptr) animation->manager_ = nullptr;
  }
}

void AnimationManager::Register(Animation& animation) {
  animation.started_in_frame_ = frame_;
  if (animation.manager_ != nullptr) return;
  animation.manager_ = this;
  FillFreeSlot(slots_, &animation);
}

void AnimationManager::Unregister(Animation& animation) {
  *std::find(slots_.begin(), slots_.end(), &animation) = nullptr;
}

bool AnimationManager::IsFramePending() const {
  return std::any_of(slots_.begin(), slots_.end(),
                     [](const Animation* animation) { return animation && animation->running_; });
}

void AnimationManager::OnFrame() {
  const uint64_t frame = ++frame_;
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    if (IsDue(slot, frame)) Advance(slot, frame);
  }
}

// False once a callback of this frame has stopped, restarted or destroyed the slot's animation.
bool AnimationManager::IsDue(size_t slot, uint64_t frame) const {
  const Animation* animation = slots_[slot];
  return animation != nullptr && animation->running_ && animation->started_in_frame_ < frame;
}

void AnimationManager::Advance(size_t slot, uint64_t frame) {
  Animation& animation = *slots_[slot];
  const uint64_t now = NowMilliseconds();
  const uint64_t elapsed = now - animation.start_time_;
  for (size_t index = 0; index < Animation::kKeyframeCount; ++index) {
    if (!animation.keyframes[index] || *animation.keyframes[index] > elapsed) continue;
    animation.keyframes[index].reset();
    Report(animation.on_keyframe, index);
    if (!IsDue(slot, frame)) return;
  }

  const uint64_t active = elapsed - std::min<uint64_t>(elapsed, animation.delay);
  const bool ended = elapsed >= uint64_t{animation.delay} + animation.duration;
  const double fraction =
      ended ? 1 : static_cast<double>(active) / std::max(animation.duration, 1u);
  Report(animation.on_progress, animation.easing(animation.reversed ? 1 - fraction : fraction));
  if (!ended || !IsDue(slot, frame)) return;

  if (animation.loop || animation.ping_pong) {
    animation.start_time_ = now;
  } else {
    animation.Stop();
  }
  Report(animation.on_ended);
  if (IsDue(slot, frame) && animation.ping_pong) animation.reversed = !animation.reversed;
}

AnimationManager& Animations() { return Singleton<AnimationManager>(); }

}  // namespace ui
