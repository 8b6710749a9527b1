/*
 * Draws the two faces of POST and switches between them. For quiet boot, a LogoScreen draws the
 * logo and then the badges, gathers the area they cover, and hands it to the boot logo table
 * before the prompt appears. For text POST, ShowBootLogo prepares the console, withdraws the claim
 * that the logo is visible, and draws text below a small logo. CaptureScreen and RestoreScreen
 * bracket a prompt and use the quiet boot flag to decide which face comes back.
 */
#include "engine/boot/post/logo.h"

#include <algorithm>

#include "engine/boot/boot_state.h"
#include "engine/boot/passwords/password_record.h"
#include "engine/boot/post/boot_screen_services.h"
#include "engine/boot/post/console.h"
#include "engine/boot/post/console_modes.h"
#include "engine/boot/post/logo_table.h"
#include "engine/boot/post/pictures.h"
#include "engine/core/engine_state.h"
#include "engine/core/hooks/hooks.h"
#include "engine/textui/screen/console_mode.h"
#include "engine/textui/screen/post_text.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/firmware_volume.h"
#include "platform/protocols/post_images.h"
#include "platform/services.h"
#include "platform/variables/board_item_control.h"

namespace boot {
namespace {

using engine::BootPhase;

constexpr Size kUhdScreen = {3840, 2160};
constexpr Size kSafeScreen = {1024, 768};
constexpr Size kTextCell = {8, 19};

constexpr TextView kPrompt = u"Please press DEL or F2 to enter UEFI BIOS setting";
constexpr size_t kPromptMargin = 60;
constexpr efi::BltPixel kPromptGrey = 0x989898;

constexpr size_t kEdidSize = 128;
constexpr size_t kEdidFeatures = 24;
constexpr uint8_t kEdidHasPreferredTiming = 0x02;
constexpr size_t kEdidPreferredWidth = 56;
constexpr size_t kEdidPreferredHeight = 59;

// One side is enough, so a 3840 x 1600 screen counts as well.
bool IsUhdScreen() {
  const Size screen = GetScreenResolution();
  return screen.width >= kUhdScreen.width || screen.height >= kUhdScreen.height;
}

void DrawPrompt(const Text& text) {
  ShowIfPossible(BootScreenServices().DrawQuietMessage(text.c_str(), 0, kPromptMargin,
                                                       Placement::BottomCentre, kPromptGrey, 0));
}

Result<textui::BltPicture> ReadLogo(const Guid& file) {
  ASSIGN_OR_RETURN(const Buffer bytes, ReadFirmwareSection(file));
  return DecodePicture(bytes);
}

// The logo and the badges, which together make up the boot logo.
class LogoScreen {
 public:
  void DrawLogo() {
    const Result<Buffer> file = ReadFirmwareSection(kQuietBootLogoFile);
    if (!file) return;
    scaled_ = LogoMode() == BootLogoMode::Automatic;
    // The mode has to be set before the first picture, because the change clears the screen and
    // the placement depends on the resolution.
    if (scaled_) SelectGraphicsMode();
    Draw(*file, {scaled_ ? Placement::TopCentre : Placement::Centre});
  }

  void DrawBadges(OemBadgingProtocol& badging) {
    // The instance lives outside the loop body because GetImage updates it through the pointer to
    // step to the next badge. The first error ends the loop.
    for (uint32_t instance = 0;;) {
      uint32_t format = 0;
      void* image = nullptr;
      size_t size = 0;
      Position at;
      if (IsError(badging.GetImage(&badging, &instance, &format, &image, &size, &at.placement,
                                   &at.x, &at.y))) {
        return;
      }
      // The image is the caller's to free. This owner lives until the end of the round, after Draw
      // has finished with the bytes.
      const PoolPtr<void> owned(image);
      Draw(BytesAt(image, size), at);
    }
  }

  // A logo that is missing or cannot be decoded still leaves the user the keys to press.
  void PublishAndPrompt() const {
    // The table's picture is read back from the screen, so this has to precede the prompt, or the
    // words could end up in the published logo.
    if (last_succeeded_ && scaled_) InstallBgrtTable(covered_);
    if (!IsUhdScreen()) DrawPrompt(Text(kPrompt));
  }

 private:
  void Draw(Bytes file, const Position& position) {
    // A change of mode would wipe out what is drawn already.
    const Fitting unscaled = covered_.empty() ? Fitting::ChangeMode : Fitting::None;
    const Result<Rect> drawn = DrawImageAt(file, position, scaled_ ? Fitting::Scale : unscaled);
    last_succeeded_ = drawn.ok();
    // A failed picture adds an empty rectangle, which leaves the union as it was.
    covered_ = covered_.United(drawn.value_or({}));
  }

  // Stays true when there is no logo file, so badges are then scaled as well.
  bool scaled_ = true;
  bool last_succeeded_ = false;
  Rect covered_;
};

std::optional<Size> PreferredResolution(const efi::EdidActiveProtocol& monitor) {
  const Bytes edid = BytesAt(monitor.Edid, monitor.SizeOfEdid);
  // The length is tested first, so that the fixed offsets below stay inside the block.
  if (edid.size() < kEdidSize || !(edid[kEdidFeatures] & kEdidHasPreferredTiming)) {
    return std::nullopt;
  }
  // Twelve bits, of which the top four are the high half of the byte after next.
  const auto pixels = [&edid](size_t at) -> size_t { return edid[at] | (edid[at + 2] >> 4) << 8; };
  // Low byte 0x80 with 0x70 two bytes on gives 0x780, a width of 1920; 0x38 with 0x40 gives 0x438,
  // a height of 1080.
  const Size size = {pixels(kEdidPreferredWidth), pixels(kEdidPreferredHeight)};
  return size.width && size.height ? std::optional(size) : std::nullopt;
}

// An exact match beats one of the same shape, which beats the 1024 x 768 mode; within a kind the
// last one listed wins. The shapes are compared by cross products: 1280 x 720 matches 1920 x 1080,
// as both products are 1382400. Without a preferred size only the safe mode can be chosen.
std::optional<uint32_t> ChooseMode(std::optional<Size> preferred) {
  std::optional<uint32_t> exact;
  std::optional<uint32_t> same_shape;
  std::optional<uint32_t> safe;
  for (const GraphicsMode& mode : ListGraphicsModes()) {
    if (mode.size == kSafeScreen) safe = mode.number;
    if (!preferred) continue;
    if (mode.size == *preferred) exact = mode.number;
    if (mode.size.width * preferred->height == mode.size.height * preferred->width) {
      same_shape = mode.number;
    }
  }
  return exact ? exact : same_shape ? same_shape : safe;
}

// The console centres its cells on the screen.
Position TextAreaOrigin() {
  const Size screen = GetScreenResolution();
  const ConsoleSize text = TextScreenSize();
  // Taking the smaller value keeps the subtraction from wrapping when the text is larger than the
  // screen. 80 columns on 1024 pixels leave a margin of 192.
  const auto margin = [](size_t outer, size_t inner) {
    return (outer - std::min(outer, inner)) / 2;
  };
  return {Placement::TopLeft, margin(screen.width, text.columns * kTextCell.width),
          margin(screen.height, text.rows * kTextCell.height)};
}

// A variable that cannot be read counts as a visible prompt.
bool IsPromptHidden() {
  const auto switches = ReadVariable<BoardItemControl>(IdOf<BoardItemControl>());
  return switches && !switches->show_post_prompt;
}

// The text screen tells the keys as the logo screen does, on its last row.
void DrawPromptRow() {
  if (IsPromptHidden()) return;
  textui::TextScreen& screen = textui::TheTextScreen();
  screen.DrawTextAligned(0, screen.columns(), screen.rows() - 1, TextAlignment::Centre, kPrompt,
                         textui::kDefaultColour);
}

void ShowTextBelowSmallLogo() {
  const textui::BltPicture logo = ReadLogo(kSmallLogoFile).value_or({});
  // Rounds up to whole rows: a logo 100 pixels high needs 6 rows of 19.
  textui::PostText().ReserveTextRows((logo.height + kTextCell.height - 1) / kTextCell.height);
  DrawPromptRow();
  // The text goes first, because even its blank rows would draw over the logo.
  textui::TheTextScreen().MarkAllRowsChanged();
  textui::TheTextScreen().FlushScreenRows();
  DrawPicture(logo, TextAreaOrigin(), Fitting::None);
}

}  // namespace

void ShowPostLogoAndPrompt() {
  LogoScreen screen;
  screen.DrawLogo();
  for (const efi::Handle handle : LocateHandles<OemBadgingProtocol>()) {
    screen.DrawBadges(*HandleProtocol<OemBadgingProtocol>(handle));
  }
  screen.PublishAndPrompt();
}

// The picture is drawn even where the board hides the prompt; BlankPromptFromUhd paints over it.
// Only the fallback words check the setting here.
void ShowUhdLogo() {
  if (!IsUhdScreen()) return;
  const Result<textui::BltPicture> logo = ReadLogo(kUhdLogoFile);
  // This picture carries the prompt; without it, the words stand alone.
  if (!logo) {
    if (!IsPromptHidden()) DrawPrompt(Text(kPrompt));
    return;
  }
  DrawPicture(*logo, {Placement::BottomCentre}, Fitting::ChangeMode);
}

void BlankPromptBelowUhd() {
  // One space more than the prompt has characters, at the same placement as the words.
  if (IsPromptHidden() && !IsUhdScreen()) DrawPrompt(Text(kPrompt.size() + 1, u' '));
}

void BlankPromptFromUhd() {
  if (!IsPromptHidden() || !IsUhdScreen()) return;
  // Decoded again just for its dimensions, so that the black copy lands exactly on the picture
  // drawn before.
  textui::BltPicture blank = ReadLogo(kUhdLogoFile).value_or({});
  std::fill(blank.pixels.begin(), blank.pixels.end(), 0);
  DrawPicture(blank, {Placement::BottomCentre}, Fitting::ChangeMode);
}

// With a known monitor and a logo mode other than Automatic, the current mode stays and the screen
// is just cleared. If ChooseMode finds nothing, neither the mode nor the screen is touched.
void SelectGraphicsMode() {
  const efi::Handle display = FindDisplayHandle();
  if (!display) return;
  const auto* monitor = HandleProtocol<efi::EdidActiveProtocol>(display);
  if (monitor && LogoMode() != BootLogoMode::Automatic) return textui::ClearGraphicsScreen();

  if (const auto mode = ChooseMode(monitor ? PreferredResolution(*monitor) : std::nullopt)) {
    SetGraphicsMode(*mode);
    textui::ClearGraphicsScreen();
  }
}

void ShowBootLogo() {
  if (!SystemTable().ConOut) return;
  engine::EngineState& engine = engine::TheEngineState();
  if (engine.boot_phase() < BootPhase::BootMenu) engine.EnterPhase(BootPhase::TextPost);

  ShowTextConsole();
  const std::optional<ConsoleSize> console = QueryConsoleSize();
  if (console && console->Exceeds(TextScreenSize())) ShowIfPossible(textui::SetBestTextMode());
  ClearConsole(textui::kDefaultColour);
  InvalidateBootLogoTable();
  // From the boot menu phase on, the console is still cleared and the logo table updated, but the
  // small logo and its hook belong to text POST.
  if (engine.boot_phase() != BootPhase::TextPost) return;

  ShowTextBelowSmallLogo();
  engine::Hooks().boot_logo_drawn.Run();
}

void EraseLogo() {
  textui::ClearGraphicsScreen();
  InvalidateBootLogoTable();
}

ScreenCopy CaptureScreen() { return TheBootState().quiet_boot ? ScreenCopy::Take() : ScreenCopy(); }

void RestoreScreen(ScreenCopy copy) {
  if (!copy.empty()) {
    SetScreenMode(ScreenMode::Graphics);
    copy.PutBack();
  }
  // The flag is read again, because it may have been cleared since the capture; the text screen
  // then replaces what was just put back.
  if (TheBootState().quiet_boot && LocateGop()) return;
  EraseLogo();
  ShowBootLogo();
}

}  // namespace boot
