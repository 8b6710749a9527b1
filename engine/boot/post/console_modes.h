#pragma once

#include <cstdint>
#include <optional>

#include "engine/boot/post/graphics.h"
#include "engine/boot/post/post_keys.h"

// The display and text modes of the firmware's console.
namespace boot {

// The modes that the console was in when the driver first met it. The console lays its text out
// for the display mode that it chose itself and is not told when another driver sets a mode, so
// text that it were handed in another mode would draw off the screen, and it fails when it
// clears it. The logo and setup may use their own modes while they show; every boot image, and
// every text screen or box of POST, gets the console's back. A singleton.
class ConsoleModes {
 public:
  // At the sign-on. Only the first call counts.
  void Remember();

  // The display mode first, since the console's text mode stands on it.
  void Restore() const;

  // Whether the display shows the mode that the console lays its text out for.
  bool IsDisplayInConsoleMode() const;

  // Puts the display back in that mode when it is in another, keeping the console's present text
  // mode, which the text screen is sized for. The screen is cleared.
  void RestoreDisplay() const;

 private:
  bool remembered_ = false;
  std::optional<uint32_t> display_mode_;
  std::optional<int32_t> text_mode_;
};

ConsoleModes& RememberedModes();

// The text screen of POST: the console control in text mode, on the console's own display mode.
void ShowTextConsole();

// For a box that the console draws over whatever the screen shows. When the display is in a
// mode of its own (the logo's, or setup's), the picture is set aside and the console's mode shown
// while the box lives; the picture, in its own mode, comes back afterwards. `keep_picture` sets
// it aside in any case, for a screen that the text screen cannot redraw by itself. The box has the
// keys to itself meanwhile.
class ConsoleBoxScreen {
 public:
  explicit ConsoleBoxScreen(bool keep_picture = false);
  ConsoleBoxScreen(const ConsoleBoxScreen&) = delete;
  ~ConsoleBoxScreen() { picture_.PutBack(); }

 private:
  HotKeysAside keys_;
  ScreenCopy picture_;
};

}  // namespace boot
