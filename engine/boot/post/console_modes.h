#pragma once

#include <cstdint>
#include <optional>

// The display and text modes of the firmware's console.
namespace boot {

// The modes that the console was in when the driver first met it. The console lays its text out
// for the display mode that it chose itself and is not told when another driver sets a mode, so
// an image that it were handed in another mode would draw off the screen, or fail when it clears
// it. The logo and setup may use their own modes while they show; every boot image gets these
// back. A singleton.
class ConsoleModes {
 public:
  // At the sign-on. Only the first call counts.
  void Remember();

  // The display mode first, since the console's text mode stands on it.
  void Restore() const;

 private:
  bool remembered_ = false;
  std::optional<uint32_t> display_mode_;
  std::optional<int32_t> text_mode_;
};

}  // namespace boot
