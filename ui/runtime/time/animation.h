#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace ui {

class AnimationManager;

using Easing = double (*)(double);

constexpr double EaseLinear(double t) { return t; }
constexpr double EaseOutQuad(double t) { return -t * (t - 2); }
constexpr double EaseInCubic(double t) { return t * t * t; }

// A value that runs from 0 to 1 over time, one step with every loop pass. Its owner keeps it as a
// member; it may be stopped, restarted or destroyed from its own callbacks.
class Animation {
 public:
  static constexpr size_t kKeyframeCount = 5;

  explicit Animation(uint32_t duration_ms = 0, Easing curve = EaseLinear)
      : duration(duration_ms), easing(curve) {}
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;
  ~Animation();

  // Starts, or starts again from the beginning.
  void StartAnimation();
  // Stops without a last progress or ended call.
  void Stop();
  bool IsRunning() const { return running_; }

  uint32_t duration;   // Milliseconds.
  uint32_t delay = 0;  // Milliseconds for which the run holds its first value.
  Easing easing;
  bool reversed = false;   // Runs from 1 to 0.
  bool loop = false;       // Starts again at the end.
  bool ping_pong = false;  // Turns round at the end.
  // Times since the start. Each is reported once, when it has passed, and then cleared.
  std::array<std::optional<uint32_t>, kKeyframeCount> keyframes;

  std::function<void()> on_started;
  std::function<void(double eased)> on_progress;
  std::function<void()> on_ended;  // After the last progress call of every run.
  std::function<void(size_t index)> on_keyframe;

 private:
  friend class AnimationManager;

  AnimationManager* manager_ = nullptr;
  bool running_ = false;
  uint64_t start_time_ = 0;
  uint64_t started_in_frame_ = 0;
};

class AnimationManager {
 public:
  ~AnimationManager();

  // Advances every running animation. The loops call it once per pass; a screen may call it to have
  // the first step of a transition applied before the next paint.
  void OnFrame();
  bool IsFramePending() const;

 private:
  friend class Animation;

  void Register(Animation& animation);
  void Unregister(Animation& animation);
  bool IsDue(size_t slot, uint64_t frame) const;
  void Advance(size_t slot, uint64_t frame);

  std::vector<Animation*> slots_;
  uint64_t frame_ = 0;
};

AnimationManager& Animations();

}  // namespace ui
