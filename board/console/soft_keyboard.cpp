#include "board/console/soft_keyboard.h"

#include <algorithm>

#include "board/console/keyboard.h"
#include "platform/entry.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace board {
namespace {

using efi::BltPixel;

constexpr BltPixel kWindowColour = 0x0E1217;
constexpr BltPixel kCharacterKeyColour = 0x2A333F;
constexpr BltPixel kOtherKeyColour = 0x1C232D;
constexpr BltPixel kHoverColour = 0x465364;
constexpr BltPixel kPressedColour = 0xF2B700;
constexpr BltPixel kLabelColour = 0xE8ECF1;

constexpr int kBottomMargin = 2;
constexpr int kCornerInsets[] = {2, 1};

}  // namespace

void SoftKeyboard::Install() {
  protocol_ = {.Start = PROTOCOL_MEMBER(SoftKeyboard::Start),
               .Show = PROTOCOL_MEMBER(SoftKeyboard::Show),
               .Hide = PROTOCOL_MEMBER(SoftKeyboard::Hide),
               .SelectLayout = PROTOCOL_MEMBER(SoftKeyboard::SelectLayout),
               .GetSize = PROTOCOL_MEMBER(SoftKeyboard::GetSize),
               .Move = PROTOCOL_MEMBER(SoftKeyboard::Move),
               .GetPosition = PROTOCOL_MEMBER(SoftKeyboard::GetPosition),
               .SetPointer = PROTOCOL_MEMBER(SoftKeyboard::SetPointer),
               .Stop = PROTOCOL_MEMBER(SoftKeyboard::Stop),
               .SetDisplay = PROTOCOL_MEMBER(SoftKeyboard::SetDisplay),
               .Render = PROTOCOL_MEMBER(SoftKeyboard::Render)};
  InstallFixedProtocol(protocol_);
}

std::optional<KeyCap> SoftKeyboard::FindKey(TextView label) const {
  for (KeyCap key : plan_.keys) {
    key.x += x_;
    key.y += y_;
    if (protocol_.Shown && key.label == label) return key;
  }
  return std::nullopt;
}

Status SoftKeyboard::Start() {
  layout_ = SoftKeyboardLayout::Default;
  moved_ = false;
  Replan();
  return Status::Success;
}

Status SoftKeyboard::Stop() { return Hide(); }

Status SoftKeyboard::Show() {
  protocol_.Shown = true;
  return Status::Success;
}

Status SoftKeyboard::Hide() {
  protocol_.Shown = shifted_ = false;
  Replan();
  return Status::Success;
}

Status SoftKeyboard::SelectLayout(SoftKeyboardLayout layout) {
  if (std::exchange(layout_, layout) != layout) Replan();
  return Status::Success;
}

Status SoftKeyboard::GetSize(uint32_t* width, uint32_t* height) {
  *width = plan_.width;
  *height = plan_.height;
  return Status::Success;
}

Status SoftKeyboard::Move(uint32_t, uint32_t y, uint32_t x) {
  x_ = x;
  y_ = y;
  moved_ = true;
  return Status::Success;
}

Status SoftKeyboard::GetPosition(uint32_t, uint32_t* y, uint32_t* x) {
  *x = x_;
  *y = y_;
  return Status::Success;
}

Status SoftKeyboard::SetDisplay(efi::GraphicsOutputProtocol* display, bool install) {
  display_ = install ? display : nullptr;
  return Status::Success;
}

Status SoftKeyboard::Render(BltPixel** pixels) {
  PaintWindow({*pixels, static_cast<size_t>(plan_.width * plan_.height)});
  return Status::Success;
}

Status SoftKeyboard::SetPointer(PointerDeviceProtocol* pointer) {
  int32_t x = 0, y = 0, z = 0;
  PointerButtonCode button = PointerButtonCode::None;
  std::optional<size_t> over;
  if (pointer && IsOk(pointer->GetPosition(pointer, &x, &y, &z))) {
    IgnoreStatus(pointer->GetButtonCode(pointer, &button),
                 "a pointer that cannot say reads as no button pressed");
    for (size_t index = 0; index < plan_.keys.size(); ++index) {
      if (plan_.keys[index].Contains(x - x_, y - y_)) over = index;
    }
  }
  FollowPointer(over, button == PointerButtonCode::Left);
  return Status::Success;
}

// A key types on release: Enter may put the keyboard away, and a button that was still down would
// then press whatever lay beneath.
void SoftKeyboard::FollowPointer(std::optional<size_t> over, bool down) {
  const std::optional<size_t> was_hovered = std::exchange(hovered_, over);
  const std::optional<size_t> was_pressed = std::exchange(pressed_, down ? over : std::nullopt);
  if (was_hovered == hovered_ && was_pressed == pressed_) return;
  if (was_hovered != hovered_) Draw(was_hovered);
  Draw(hovered_);
  if (!down && over && was_pressed == over) Strike(plan_.keys[*over]);
}

void SoftKeyboard::Strike(const KeyCap& key) {
  if (!key.IsShift()) KeyboardDevice().Inject({key.stroke.ScanCode, key.stroke.UnicodeChar});
  if (!key.IsShift() && !shifted_) return;
  shifted_ = !shifted_;
  Replan();
}

void SoftKeyboard::Replan() {
  plan_ = KeyPlan::Of(layout_, shifted_);
  hovered_ = pressed_ = std::nullopt;
  if (!display_) return;
  const efi::GraphicsModeInformation& screen = *display_->Mode->Info;
  const int last_x = static_cast<int>(screen.HorizontalResolution) - plan_.width;
  const int last_y = static_cast<int>(screen.VerticalResolution) - plan_.height - kBottomMargin;
  x_ = moved_ ? std::min(x_, last_x) : last_x / 2;
  y_ = moved_ ? std::min(y_, last_y) : last_y;
  DrawWindow();
}

void SoftKeyboard::Draw(std::optional<size_t> key) {
  if (!key || !display_ || !protocol_.Shown) return;
  const KeyCap& cap = plan_.keys[*key];
  IgnoreStatus(display_->Blt(display_, PaintKey(*key).data(), efi::BltOperation::BufferToVideo, 0,
                             0, x_ + cap.x, y_ + cap.y, cap.width, cap.height, 0),
               "a key that cannot be drawn is drawn again with the next change");
}

void SoftKeyboard::DrawWindow() {
  if (!protocol_.Shown) return;
  std::vector<BltPixel> pixels(plan_.width * plan_.height);
  PaintWindow(pixels);
  IgnoreStatus(display_->Blt(display_, pixels.data(), efi::BltOperation::BufferToVideo, 0, 0, x_,
                             y_, plan_.width, plan_.height, 0),
               "the keyboard is drawn again with the next change");
}

std::vector<BltPixel> SoftKeyboard::PaintKey(size_t index) const {
  const KeyCap& key = plan_.keys[index];
  const bool lit = pressed_ == index || (key.IsShift() && shifted_);
  BltPixel colour = key.stroke.UnicodeChar >= u' ' ? kCharacterKeyColour : kOtherKeyColour;
  if (hovered_ == index) colour = kHoverColour;
  if (lit) colour = kPressedColour;

  std::vector<BltPixel> pixels(key.width * key.height, colour);
  // Rounded like setup's buttons: each corner row gives up this many pixels at either end.
  for (size_t inset = 0; inset < std::size(kCornerInsets); ++inset) {
    for (const int row : {static_cast<int>(inset), key.height - 1 - static_cast<int>(inset)}) {
      BltPixel* line = &pixels[row * key.width];
      std::fill_n(line, kCornerInsets[inset], kWindowColour);
      std::fill_n(line + key.width - kCornerInsets[inset], kCornerInsets[inset], kWindowColour);
    }
  }
  if (key.label.empty()) return pixels;
  const int x = (key.width - font_.Measure(key.label)) / 2;
  const int baseline = (key.height + font_.capital_height()) / 2;
  font_.Draw(pixels, key.width, x, baseline, key.label, lit ? kWindowColour : kLabelColour);
  return pixels;
}

void SoftKeyboard::PaintWindow(std::span<BltPixel> pixels) const {
  std::fill(pixels.begin(), pixels.end(), kWindowColour);
  for (size_t index = 0; index < plan_.keys.size(); ++index) {
    const KeyCap& key = plan_.keys[index];
    const std::vector<BltPixel> face = PaintKey(index);
    for (int row = 0; row < key.height; ++row) {
      std::copy_n(&face[row * key.width], key.width, &pixels[(key.y + row) * plan_.width + key.x]);
    }
  }
}

SoftKeyboard& OnScreenKeyboard() { return Singleton<SoftKeyboard>(); }

}  // namespace board
