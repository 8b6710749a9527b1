#pragma once

#include <optional>

#include "gfx/geometry.h"
#include "platform/protocols/soft_keyboard.h"
#include "platform/singleton.h"
#include "setup/keyboard/soft_keyboard_item.h"

namespace setup {

class Screen;

// Shows the board's on-screen keyboard above every screen, and lends it the pointer while that is
// over it. It keeps clear of what is in use: the field being typed into, or else the focused item,
// with what that item opened over the rows around it and the buttons of the box on top, whatever
// the keyboard's size and wherever those move. A singleton. Without a provider nothing here has any
// effect.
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
  // What items that open over the rows around them say (ItemHost), from their opening to their
  // closing.
  void ShowPopOver(ui::View& opened);
  void HidePopOver(ui::View& opened);

  // Before each frame that shows a change (LoopHost): the keyboard gets off what is in use in the
  // frame in which that moved or took its size, or another field came into use.
  void KeepInUseInSight();

 private:
  // What the keyboard must not cover: the field always, and the rest where it can.
  struct InUse {
    gfx::Rect field;
    gfx::Rect whole;  // The field and all that belongs to its use.
  };

  bool InitSoftKeyboardHost();
  const ui::View* FieldViewInUse() const;
  InUse WhatIsInUse() const;
  void KeepClearOf(const InUse& in_use);
  std::optional<gfx::Rect> PlaceClearOf(const gfx::Rect& area, const gfx::Rect& window) const;
  // Once the field whose layout it kept is out of use. True when the size may have changed.
  bool GiveBackFullLayout();
  void SelectLayout(SoftKeyboardLayout layout);
  bool IsDragged() const;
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
  // The field whose layout a keyboard that stays shown has, while that field is in use: it keeps
  // its size until then, so that no key comes to lie where the user is about to click.
  Weak<ui::View> layout_field_;
  Weak<ui::View> pop_over_;
  gfx::Point last_point_;

  bool toggled_on_ = false;
  bool suspended_ = false;  // By a screen that allows no keyboard.
  bool shown_for_edit_ = false;
  bool keeps_edit_layout_ = false;  // For `layout_field_`, even once that is gone.
  bool placed_by_user_ = false;     // By its strip: then it stays where it was put while it can.
};

inline SoftKeyboardHost& SoftKeyboard() { return Singleton<SoftKeyboardHost>(); }

}  // namespace setup
