#pragma once

#include <optional>
#include <span>

#include "board/console/key_caps.h"
#include "board/console/key_font.h"

namespace board {

// The on-screen keyboard. It looks at the pointer each time that it is handed one, so it needs no
// timer and never draws in the middle of its host's work. A singleton.
class SoftKeyboard {
 public:
  void Install();

  // On the screen.
  std::optional<KeyCap> FindKey(TextView label) const;

 private:
  Status Start();
  Status Stop();
  Status Show();
  Status Hide();
  Status SelectLayout(SoftKeyboardLayout layout);
  Status GetSize(uint32_t* width, uint32_t* height);
  Status Move(uint32_t anchor, uint32_t y, uint32_t x);
  Status GetPosition(uint32_t anchor, uint32_t* y, uint32_t* x);
  Status SetPointer(PointerDeviceProtocol* pointer);
  Status SetDisplay(efi::GraphicsOutputProtocol* display, bool install);
  Status Render(efi::BltPixel** pixels);

  void FollowPointer(std::optional<size_t> over, bool down);
  void Strike(const KeyCap& key);
  void Replan();
  void Draw(std::optional<size_t> key);
  void DrawWindow();
  std::vector<efi::BltPixel> PaintKey(size_t index) const;
  void PaintWindow(std::span<efi::BltPixel> pixels) const;

  const KeyFont font_ = KeyFont::Board();
  SoftKeyboardProtocol protocol_{};
  efi::GraphicsOutputProtocol* display_ = nullptr;
  SoftKeyboardLayout layout_ = SoftKeyboardLayout::Default;
  KeyPlan plan_;
  int x_ = 0;
  int y_ = 0;
  bool moved_ = false;    // Otherwise it stands in the middle of the screen's lower edge.
  bool shifted_ = false;  // For the next key.
  std::optional<size_t> hovered_;
  std::optional<size_t> pressed_;
};

SoftKeyboard& OnScreenKeyboard();

}  // namespace board
