#include "setup/keyboard/soft_keyboard_host.h"

#include <algorithm>
#include <span>

#include "platform/entry.h"
#include "platform/pool.h"
#include "platform/result.h"
#include "platform/services.h"
#include "setup/screens/screen.h"
#include "setup/screens/screen_stack.h"
#include "ui/runtime/display/screen.h"
#include "ui/runtime/elements/desktop.h"
#include "ui/runtime/input/focus_dispatcher.h"

namespace setup {
namespace {

// Between the keyboard's frame and the screen's edges, and the field that it types into.
constexpr int kScreenMargin = 8;
constexpr int kFieldGap = 8;

// Empty for what cannot lie on any screen.
gfx::Rect RectOf(size_t x, size_t y, size_t width, size_t height) {
  if (std::max({x, y, width, height}) > size_t{gfx::Bitmap::kMaxSide}) return {};
  return gfx::Rect::FromSize(x, y, width, height);
}

// The keyboard stand-in does what it can; a refusal changes nothing on screen.
void AskStandIn(Status request) {
  IgnoreStatus(request,
               "the keyboard stand-in does what it can; a refusal changes nothing on screen");
}

gfx::Rect WholeScreen() {
  return gfx::Rect::FromSize(0, 0, ui::TheGraphicsScreen().width(),
                             ui::TheGraphicsScreen().height());
}

}  // namespace

void SoftKeyboardHost::Release() {
  if (provider_) {
    AskStandIn(provider_->Hide(provider_));
    ReleaseQuietly(provider_->Stop(provider_));
    AskStandIn(provider_->SetDisplay(provider_, nullptr, false));
  }
  *this = {};
}

bool SoftKeyboardHost::InitSoftKeyboardHost() {
  if (provider_) return true;
  device_ = LocateProtocol<PointerDeviceProtocol>();
  provider_ = device_ ? LocateProtocol<SoftKeyboardProtocol>() : nullptr;
  if (!provider_) return false;

  display_ = {PROTOCOL_MEMBER(SoftKeyboardHost::ForwardQueryMode),
              PROTOCOL_MEMBER(SoftKeyboardHost::ForwardSetMode),
              PROTOCOL_MEMBER(SoftKeyboardHost::SoftKeyboardBlt),
              ui::TheGraphicsScreen().output()->Mode};
  pointer_ = *device_;
  pointer_.GetPosition = PROTOCOL_MEMBER(SoftKeyboardHost::KeyboardPointerGetPosition);
  pointer_.GetButtonCode = PROTOCOL_MEMBER(SoftKeyboardHost::KeyboardPointerGetState);
  AskStandIn(provider_->SetPointer(provider_, &pointer_));
  AskStandIn(provider_->SetDisplay(provider_, &display_, true));
  AskStandIn(provider_->Start(provider_));

  item_ = &ui::Create<SoftKeyboardItem>(ui::ActiveDesktop().ChildHost());
  item_->view().SetVisible(false);
  item_->view().focus().SetStandingAside(true);
  item_->on_moved = [this](gfx::Point corner) {
    if (provider_) AskStandIn(provider_->Move(provider_, 0, corner.y, corner.x));
    placed_by_user_ = true;
  };
  return true;
}

void SoftKeyboardHost::ToggleSoftKeyboard() {
  if (!InitSoftKeyboardHost()) return;
  toggled_on_ = !provider_->Shown;
  suspended_ = shown_for_edit_ = false;
  edit_field_ = nullptr;
  if (keeps_edit_layout_) SelectLayout(SoftKeyboardLayout::Default);
  if (toggled_on_) KeepClearOf(WhatIsInUse());
  UpdateWindow();
}

// The new screen's rows lie where the old one's were: the keyboard is placed anew for its focus.
void SoftKeyboardHost::OnScreenShown(const Screen& screen) {
  suspended_ = !screen.AllowsSoftKeyboard();
  if (shown_for_edit_) return HideSoftKeyboard();
  UpdateWindow();
  if (!provider_ || !provider_->Shown) return;
  GiveBackFullLayout();
  KeepClearOf(WhatIsInUse());
}

// A keyboard that stays shown after the edit takes the field's layout as well: so it has the same
// size all the while the field is in use.
void SoftKeyboardHost::ShowForEdit(SoftKeyboardLayout layout, ui::View& field) {
  if (!InitSoftKeyboardHost()) return;
  SelectLayout(layout);
  shown_for_edit_ = !toggled_on_ || suspended_;
  edit_field_ = layout_field_ = &field;
  keeps_edit_layout_ = !shown_for_edit_;
  KeepClearOf(WhatIsInUse());
  UpdateWindow();
}

void SoftKeyboardHost::ShowPopOver(ui::View& opened) { pop_over_ = &opened; }

void SoftKeyboardHost::HidePopOver(ui::View& opened) {
  if (pop_over_ == &opened) pop_over_ = nullptr;
}

const ui::View* SoftKeyboardHost::FieldViewInUse() const {
  return edit_field_ ? edit_field_.get() : ui::FocusOrder().focused_view();
}

// What the focused item opened lies over the rows around it; a box is left with its buttons.
SoftKeyboardHost::InUse SoftKeyboardHost::WhatIsInUse() const {
  const ui::View* field = FieldViewInUse();
  InUse in_use{.field = field ? field->bounds() : gfx::Rect{}};
  in_use.whole = in_use.field;
  if (pop_over_ && pop_over_->IsShown()) in_use.whole = in_use.whole.Joined(pop_over_->bounds());
  if (const Screen* top = Screens().TopScreen())
    in_use.whole = in_use.whole.Joined(top->ActionArea());
  return in_use;
}

// Moves it only when it covers what is in use, so that it does not follow the focus from row to
// row. The field's layout stays until another field is in use; then the keyboard takes its full
// size, and is placed again for that.
void SoftKeyboardHost::KeepInUseInSight() {
  if (!provider_ || !provider_->Shown || IsDragged()) return;
  const bool resized = GiveBackFullLayout();
  const InUse in_use = WhatIsInUse();
  if (resized || SoftKeyboardItem::FrameAround(ReadWindow()).Overlaps(in_use.whole)) {
    KeepClearOf(in_use);
  }
}

// Where the user has put it, it stays while it covers no part of the field and lies on the screen,
// as a drag leaves it even against an edge. Otherwise it keeps clear of all that is in use, or
// else of the field alone, or else it stands at the foot. Its size is the one that the provider
// gives now: a change of layout must place it again.
void SoftKeyboardHost::KeepClearOf(const InUse& in_use) {
  const gfx::Rect window = ReadWindow();
  const gfx::Rect frame = SoftKeyboardItem::FrameAround(window);
  if (placed_by_user_ && WholeScreen().Contains(frame) && !frame.Overlaps(in_use.field)) return;

  std::optional<gfx::Rect> chosen = PlaceClearOf(in_use.whole, window);
  if (!chosen && in_use.whole != in_use.field) chosen = PlaceClearOf(in_use.field, window);
  if (!chosen) chosen = PlaceClearOf({}, window);
  placed_by_user_ = false;
  if (*chosen == window) return;
  AskStandIn(provider_->Move(provider_, 0, chosen->top, chosen->left));
  if (provider_->Shown) RefreshKeyboardImage();
}

// The keyboard stands at the foot of the screen, clear of its edges, or else just below or above
// the area; the first of these that leaves the screen's help in sight as well wins. Without an
// area, as when the user switches it on, it goes to the foot, even where it does not fit.
std::optional<gfx::Rect> SoftKeyboardHost::PlaceClearOf(const gfx::Rect& area,
                                                        const gfx::Rect& window) const {
  const gfx::Rect screen = WholeScreen().Grown(-kScreenMargin);
  const Screen* top = Screens().TopScreen();
  const gfx::Rect reading = top ? top->ReadingArea() : gfx::Rect{};
  const auto fits = [&](const gfx::Rect& place) {
    const gfx::Rect frame = SoftKeyboardItem::FrameAround(place);
    return screen.Contains(frame) && !frame.Overlaps(area);
  };
  const auto leaves_help = [&](const gfx::Rect& place) {
    return fits(place) && !SoftKeyboardItem::FrameAround(place).Overlaps(reading);
  };

  const gfx::Rect frame = SoftKeyboardItem::FrameAround(window);
  const int above_picture = window.top - frame.top;
  const int below_top = frame.bottom - window.top;
  const int x = screen.left + (screen.Width() - window.Width()) / 2;
  const auto at = [&](int top) {
    return gfx::Rect::FromSize(x, top, window.Width(), window.Height());
  };
  const gfx::Rect candidates[] = {at(screen.bottom - below_top),
                                  at(area.bottom + kFieldGap + above_picture),
                                  at(area.top - kFieldGap - below_top)};
  const std::span<const gfx::Rect> places = std::span(candidates).first(area.IsEmpty() ? 1 : 3);
  auto chosen = std::find_if(places.begin(), places.end(), leaves_help);
  if (chosen == places.end()) chosen = std::find_if(places.begin(), places.end(), fits);
  if (chosen != places.end()) return *chosen;
  if (area.IsEmpty()) return places.front();
  return std::nullopt;
}

bool SoftKeyboardHost::IsDragged() const { return item_ && item_->IsDragMoveOn(); }

// A keyboard that stays shown keeps the field's layout until another field is in use. One that
// goes takes its full layout again, for when it is switched on.
void SoftKeyboardHost::HideSoftKeyboard() {
  if (!provider_) return;
  shown_for_edit_ = false;
  edit_field_ = nullptr;
  UpdateWindow();
  if (!provider_->Shown) return SelectLayout(SoftKeyboardLayout::Default);
  KeepInUseInSight();
}

bool SoftKeyboardHost::GiveBackFullLayout() {
  if (!keeps_edit_layout_ || FieldViewInUse() == layout_field_.get()) return false;
  SelectLayout(SoftKeyboardLayout::Default);
  return true;
}

void SoftKeyboardHost::SelectLayout(SoftKeyboardLayout layout) {
  AskStandIn(provider_->SelectLayout(provider_, layout));
  if (layout == SoftKeyboardLayout::Default) keeps_edit_layout_ = false;
}

void SoftKeyboardHost::UpdateWindow() {
  if (!item_) return;
  const bool wanted = shown_for_edit_ || (toggled_on_ && !suspended_);
  if (wanted && !provider_->Shown) {
    ShowSoftKeyboard();
  } else if (!wanted && provider_->Shown) {
    AskStandIn(provider_->Hide(provider_));
  }
  item_->view().SetVisible(wanted);
  if (wanted) item_->view().Raise();
}

void SoftKeyboardHost::ShowSoftKeyboard() {
  AskStandIn(provider_->Show(provider_));
  RefreshKeyboardImage();
}

void SoftKeyboardHost::RefreshKeyboardImage() {
  const gfx::Rect window = ReadWindow();
  item_->PlaceOver(window);
  auto* pixels = static_cast<efi::BltPixel*>(
      MallocZ(sizeof(efi::BltPixel) * window.Width() * window.Height()));
  if (!pixels) return;
  const Status status = provider_->Render(provider_, &pixels);
  const PoolPtr<efi::BltPixel> picture(pixels);
  if (IsOk(status) && picture) item_->WriteKeyboardRect(picture.get(), window);
}

gfx::Rect SoftKeyboardHost::ReadWindow() const {
  uint32_t x = 0, y = 0, width = 0, height = 0;
  ReadIfPossible(provider_->GetPosition(provider_, 0, &y, &x));
  ReadIfPossible(provider_->GetSize(provider_, &width, &height));
  return RectOf(x, y, width, height);
}

bool SoftKeyboardHost::IsKeyboardAt(gfx::Point point) const {
  if (!provider_->Shown || !item_ || item_->IsDragMoveOn()) return false;
  const gfx::Rect window = ReadWindow();
  return window.Contains(point) && point.x != window.left && point.y != window.top;
}

bool SoftKeyboardHost::SoftKeyboardHitTest(gfx::Point point) {
  if (!provider_) return false;
  last_point_ = point;
  const bool hit = IsKeyboardAt(point);
  AskStandIn(provider_->SetPointer(provider_, hit ? &pointer_ : nullptr));
  return hit;
}

Status SoftKeyboardHost::ForwardQueryMode(uint32_t mode, size_t* size,
                                          efi::GraphicsModeInformation** info) {
  efi::GraphicsOutputProtocol* real = ui::TheGraphicsScreen().output();
  return real->QueryMode(real, mode, size, info);
}

Status SoftKeyboardHost::ForwardSetMode(uint32_t mode) {
  efi::GraphicsOutputProtocol* real = ui::TheGraphicsScreen().output();
  return real->SetMode(real, mode);
}

Status SoftKeyboardHost::SoftKeyboardBlt(efi::BltPixel* buffer, efi::BltOperation operation,
                                         size_t source_x, size_t source_y, size_t destination_x,
                                         size_t destination_y, size_t width, size_t height,
                                         size_t) {
  if (!item_) return Status::NotFound;
  if (operation == efi::BltOperation::VideoToBuffer && buffer) {
    item_->ReadKeyboardRect(buffer, RectOf(source_x, source_y, width, height));
  } else if (operation == efi::BltOperation::BufferToVideo) {
    item_->view().SetVisible(buffer != nullptr);
    if (!buffer) return Status::Success;
    if (!item_->IsDragMoveOn()) item_->PlaceOver(ReadWindow());
    item_->WriteKeyboardRect(buffer, RectOf(destination_x, destination_y, width, height));
  }
  return Status::Success;
}

Status SoftKeyboardHost::CheckPointer() const {
  if (!provider_ || !provider_->Shown) return Status::Unsupported;
  return IsKeyboardAt(last_point_) ? Status::Success : Status::NotReady;
}

// Asking the device would move it on to its next report, and a press could be lost.
Status SoftKeyboardHost::KeyboardPointerGetPosition(int32_t* x, int32_t* y, int32_t* z) {
  const Status status = CheckPointer();
  const gfx::Point point = IsOk(status) ? last_point_ : gfx::Point{};
  *x = point.x;
  *y = point.y;
  *z = 0;
  return status;
}

Status SoftKeyboardHost::KeyboardPointerGetState(PointerButtonCode* code) {
  *code = PointerButtonCode::None;
  RETURN_IF_ERROR(CheckPointer());
  return device_->GetButtonCode(device_, code);
}

}  // namespace setup
