#pragma once

#include "gfx/geometry.h"
#include "platform/protocols/soft_keyboard.h"
#include "platform/singleton.h"
#include "setup/keyboard/soft_keyboard_item.h"
#include "ui/runtime/time/timer_manager.h"

namespace setup {

class Screen;

// Shows the board's on-screen keyboard above every screen, and lends it the pointer while that is
// over it. It keeps clear of the field in use: the one being typed into, or else the focused item,
// whatever the keyboard's size and wherever the field moves. A singleton. Without a provider
// nothing here has any effect.
class SoftKeyboardHost {
 public:
  // When setup ends.
  void Release();

  // Once switched on it stays, whatever the edit fields do.
  void ToggleSoftKeyboard();
  void OnScreenShown(const Screen& screen);

  // For every report of the pointer. True when the report is the keyboard's.
  bool SoftKeyboardHitTest(gfx::Point point);

  // What edit fields ask for (ItemHost).
  void ShowForEdit(SoftKeyboardLayout layout, ui::View& field);
  void HideSoftKeyboard();
  // While the user drags it.
  bool IsKeyboardInUse() const;

 private:
  bool InitSoftKeyboardHost();
  gfx::Rect FieldInUse() const;
  void KeepClearOf(const gfx::Rect& field);
  void KeepFieldInSight();
  void UpdateWindow();
  void ShowSoftKeyboard();
  void RefreshKeyboardImage();
  gfx::Rect ReadWindow() const;
  bool IsKeyboardAt(gfx::Point point) const;

  // What the provider calls.
  Status ForwardQueryMode(uint32_t mode, size_t* size, efi::GraphicsModeInformation** info);
  Status ForwardSetMode(uint32_t mode);
  Status SoftKeyboardBlt(efi::BltPixel* buffer, efi::BltOperation operation, size_t source_x,
                         size_t source_y, size_t destination_x, size_t destination_y, size_t width,
                         size_t height, size_t bytes_per_row);
  Status KeyboardPointerGetPosition(int32_t* x, int32_t* y, int32_t* z);
  Status KeyboardPointerGetState(PointerButtonCode* code);
  Status CheckPointer() const;

  SoftKeyboardProtocol* provider_ = nullptr;
  PointerDeviceProtocol* device_ = nullptr;
  efi::GraphicsOutputProtocol display_{};
  PointerDeviceProtocol pointer_{};
  Weak<SoftKeyboardItem> item_;
  Weak<ui::View> edit_field_;  // Until the edit field hides the keyboard.
  ui::Timer watch_;  // While the keyboard is shown: the field may move, or another take its place.
  gfx::Point last_point_;

  bool toggled_on_ = false;
  bool suspended_ = false;  // By a screen that allows no keyboard.
  bool shown_for_edit_ = false;
  bool placed_by_user_ = false;  // By its strip: then it stays where it was put while it can.
};

inline SoftKeyboardHost& SoftKeyboard() { return Singleton<SoftKeyboardHost>(); }

}  // namespace setup
