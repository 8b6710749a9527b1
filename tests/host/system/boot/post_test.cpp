#include <algorithm>
#include <functional>
#include <optional>

#include "engine/boot/post/graphics.h"
#include "engine/core/engine_state.h"
#include "platform/byte_reader.h"
#include "platform/efi/boot_graphics_table.h"
#include "platform/firmware_volume.h"
#include "platform/pool.h"
#include "platform/protocols/boot_signals.h"
#include "platform/protocols/post_images.h"
#include "platform/protocols/setup_launcher.h"
#include "platform/variables/board_item_control.h"
#include "strings/textui.h"
#include "tests/host/system/boot/boot_fixture.h"

namespace {

using boot::Rect;
using boot::Size;

constexpr Rect kPromptBand = {0, 689, 1024, 19};
constexpr TextView kPrompt = u"Please press DEL or F2 to enter UEFI BIOS setting";

class PostTest : public BootTest {
 protected:
  // The bounds of what is not black inside `area`.
  Rect Ink(Rect area) {
    Rect ink;
    for (size_t y = area.y; y < area.y + area.height; ++y) {
      for (size_t x = area.x; x < area.x + area.width; ++x) {
        if (display().Pixel(x, y)) ink = ink.United({x, y, 1, 1});
      }
    }
    return ink;
  }

  std::optional<efi::BootGraphicsTable> LogoTable() {
    const ByteVector table = chipset().AcpiTable("BGRT");
    EXPECT_EQ(SumOfBytes(table), 0);
    return ReadAt<efi::BootGraphicsTable>(table);
  }
};

TEST_F(PostTest, TheLogoIsDrawnAndHandedToTheOperatingSystem) {
  std::optional<efi::BootGraphicsTable> seen;
  in_program = [&](efi::Handle) { seen = LogoTable(); };
  AddOption(1);
  PowerOn();
  const Rect logo = {307, 191, 409, 204};
  EXPECT_EQ(Ink({0, 0, 1024, 600}).United(logo), logo);
  const Rect prompt = Ink({0, 600, 1024, 168});
  EXPECT_EQ(prompt.United(kPromptBand), kPromptBand);
  EXPECT_NEAR(prompt.x, 1024 - prompt.x - prompt.width, 8);
  EXPECT_EQ(display().Pixel(prompt.x, prompt.y), 0x989898u);
  const efi::BltPixel amber = display().Pixel(485, 212);
  EXPECT_EQ(amber, 0xF2B700u);

  ASSERT_TRUE(RunUntilSetup());
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->Header.Length, 56u);
  EXPECT_EQ(seen->Status, 1);
  EXPECT_EQ(std::pair(seen->ImageOffsetX, seen->ImageOffsetY), std::pair(307u, 191u));
  const Bytes bmp = BytesAt(reinterpret_cast<void*>(seen->ImageAddress), 250566);
  EXPECT_EQ(ReadAt<uint32_t>(bmp, 2), 250566u);
  EXPECT_EQ(LoadUnsigned(bmp.subspan(54 + (203 - 21) * 1228 + 178 * 3, 3)), amber);
  EXPECT_EQ(LogoTable()->Status, 0) << "after the program returned";
}

TEST_F(PostTest, TabBringsUpTheTextScreenWithWhatWasPrinted) {
  PowerOn();
  EXPECT_OK(Services().ShowBootMessage(u"Memory: 16 GB"));
  EXPECT_FALSE(console().Shows(u"Memory"));
  Press(Key::Tab);
  EXPECT_EQ(Services().GetBootPhase(), 1u);
  EXPECT_EQ(LogoTable()->Status, 0);
  const Rect small_logo = Ink({0, 0, 1024, 768});
  EXPECT_FALSE(small_logo.empty());
  EXPECT_LT(small_logo.y + small_logo.height, 210u);
  EXPECT_TRUE(console().Row(3).starts_with(u"Memory: 16 GB")) << console().Dump();
  EXPECT_NE(console().Row(console().rows() - 1).find(kPrompt), Text::npos) << console().Dump();
  EXPECT_EQ(Services().SwitchToPostTextScreen(), Status::Unsupported);
  EXPECT_EQ(Services().DrawQuietMessage(u"x", 0, 0, {}, 1, 0), Status::Unsupported);
}

TEST_F(PostTest, AFullScreenLogoIsNotPublishedAndThePromptCanBeHidden) {
  StorePasswords({}, {}, BootLogoMode::FullScreen);
  IgnoreStatus(
      WriteVariable(IdOf<BoardItemControl>(), kStoredBootVariable, AsBytes(BoardItemControl{})),
      "the test judges the step by what follows");
  PowerOn();
  EXPECT_GT(Ink({0, 0, 1024, 600}).width, 409u);
  EXPECT_FALSE(LogoTable());
  EXPECT_TRUE(Ink(kPromptBand).empty());
  Press(Key::Tab);
  EXPECT_FALSE(console().Shows(kPrompt));
}

TEST_F(PostTest, WithoutALogoThePromptStillShows) {
  const ByteVector undecodable = {'B', 'M', 1, 2, 3};
  for (const bool present : {true, false}) {
    other_drivers = [&] {
      flash().RemoveFile(kQuietBootLogoFile);
      if (present) flash().AddSection(kQuietBootLogoFile, efi::SectionType::Raw, undecodable);
    };
    Reboot();
    EXPECT_TRUE(Ink({0, 0, 1024, 600}).empty()) << present;
    const Rect prompt = Ink({0, 600, 1024, 168});
    EXPECT_FALSE(prompt.empty()) << present;
    EXPECT_EQ(prompt.United(kPromptBand), kPromptBand) << present;
    EXPECT_FALSE(LogoTable()) << present;
  }

  other_drivers = [&] {
    display().SetModes({{3840, 2160}}, 0);
    flash().RemoveFile(kUhdLogoFile);
  };
  Reboot();
  EXPECT_FALSE(Ink({0, 2000, 3840, 160}).empty());
}

TEST_F(PostTest, TheMonitorChoosesTheMode) {
  const struct {
    Size preferred;
    uint32_t edid_size;
    Size chosen;
  } cases[] = {{{1920, 1080}, 128, {1920, 1080}},
               {{1600, 900}, 128, {1280, 720}},
               {{1680, 1050}, 128, {1024, 768}},
               {{1920, 1080}, 64, {1024, 768}}};
  for (const auto& c : cases) {
    ByteVector edid(c.edid_size);
    edid[24] = 2;
    edid[56] = c.preferred.width, edid[58] = c.preferred.width >> 8 << 4;
    edid[59] = c.preferred.height, edid[61] = c.preferred.height >> 8 << 4;
    const efi::EdidActiveProtocol monitor{c.edid_size, edid.data()};
    other_drivers = [&] {
      display().SetModes({{800, 600}, {1024, 768}, {1920, 1080}, {1280, 720}}, 0);
      efi::Handle card = display().handle();
      IgnoreStatus(InstallProtocol(card, monitor), "the test judges the step by what follows");
    };
    Reboot();
    EXPECT_EQ(boot::GetScreenResolution(), c.chosen) << c.preferred.width;
  }
}

// The console lays out its text for the mode that it found, and fails to clear a screen of
// another size; only the logo and setup may show in their own. The fast path's loader, which the
// hooks before a boot start, is a boot image too.
TEST_F(PostTest, ABootImageGetsTheModesThatTheConsoleHad) {
  IgnoreStatus(InstallProtocol(VendorFastPath()), "the test judges the step by what follows");
  disk.AddFile(u"EFI\\Vendor\\Boot\\bootmgfw.efi", Program(10));
  other_drivers = [&] { display().SetModes({{1024, 768}, {1280, 800}}, 1); };
  const int32_t text_mode = SystemTable().ConOut->Mode->Mode;
  std::vector<std::pair<uint32_t, int32_t>> seen;
  in_program = [&](efi::Handle) {
    seen.emplace_back(display().width(), SystemTable().ConOut->Mode->Mode);
  };
  AddOption(1);
  PowerOn();
  EXPECT_EQ(display().width(), 1024u);
  Press(Key::Tab);
  ASSERT_TRUE(RunUntilSetup());
  EXPECT_EQ(started, (Order{10, 1}));
  EXPECT_EQ(seen,
            (std::vector<std::pair<uint32_t, int32_t>>{{1280, text_mode}, {1280, text_mode}}));
}

TEST_F(PostTest, A4kScreenGetsAPictureForItsPrompt) {
  other_drivers = [&] { display().SetModes({{3840, 2160}}, 0); };
  PowerOn();
  EXPECT_GT(Ink({0, 1960, 3840, 100}).width, 800u);
  EXPECT_TRUE(Ink({0, 2080, 3840, 20}).empty());
}

Status EFIAPI GetBadge(OemBadgingProtocol*, uint32_t* instance, uint32_t*, void** image,
                       size_t* size, Placement* placement, size_t* x, size_t* y) {
  if ((*instance)++ > 0) return Status::NotFound;
  const Buffer file = *ReadFirmwareSection(kSmallLogoFile);
  *image = CopyToPool(file).release();
  *size = file.size();
  *placement = Placement::TopLeft;
  *x = 20, *y = 30;
  return Status::Success;
}

TEST_F(PostTest, ABadgeWidensThePublishedLogo) {
  const OemBadgingProtocol badging{GetBadge};
  other_drivers = [&] {
    IgnoreStatus(InstallProtocol(badging), "the test judges the step by what follows");
  };
  PowerOn();
  EXPECT_FALSE(Ink({20, 30, 409, 60}).empty());
  EXPECT_EQ(std::pair(LogoTable()->ImageOffsetX, LogoTable()->ImageOffsetY), std::pair(20u, 30u));
}

TEST_F(PostTest, ServesOtherDriversAProgressBarAndACursor) {
  PowerOn();
  EXPECT_EQ(Services().StartProgressBar(10, 600, 101, 10, 0), Status::InvalidParameter);
  EXPECT_EQ(Services().StepProgressBar(), Status::Unsupported);
  EXPECT_OK(Services().StartProgressBar(10, 600, 101, 10, 10));
  EXPECT_OK(Services().StepProgressBar());
  EXPECT_EQ(Ink({0, 590, 200, 30}), (Rect{10, 600, 100, 10}));
  EXPECT_EQ(display().Pixel(19, 605), 0xC0C0C0u);
  EXPECT_EQ(display().Pixel(20, 605), 0u);

  size_t column = 0, row = 0;
  EXPECT_EQ(Services().SetPostCursor(100, 0), Status::Unsupported);
  EXPECT_OK(Services().SetPostCursor(0, 9));
  EXPECT_EQ(Services().ShowBootMessageEx(u"abc", 0), Status::Unsupported);
  EXPECT_OK(Services().ShowBootMessageEx(u"abc", 1));
  EXPECT_OK(Services().GetPostCursor(&column, &row));
  EXPECT_EQ(std::pair(column, row), std::pair(3ul, 9ul));
}

// Another driver opens its boxes while the logo shows, in the logo's own mode: whatever the
// monitor prefers, each box stands whole in the middle of what the display shows, and the boxes
// that wait for an answer hand the logo back as it was.
TEST_F(PostTest, AnotherDriversBoxesStandInTheMiddleOfThePictureAndGiveTheLogoBack) {
  const auto id = [](StringId text) { return static_cast<uint16_t>(text); };
  SelectionListItem days[] = {{id(strings::Sunday)}, {id(strings::Monday)}};
  char16_t code[5] = u"";
  const PostMenuItem fields[] = {{id(strings::Monday), 4, CharacterClass::Digits, false, code}};
  const auto engine_strings = reinterpret_cast<efi::HiiHandle>(UINTPTR_MAX);
  const struct Box {
    const char* kind;
    std::function<Status()> open;
    // Without one, the box stays up after the call and nothing is put back.
    std::optional<Key> closes;
  } boxes[] = {
      {"message box",
       [] {
         uint8_t choice = 0;
         return Services().ShowPostMessageBox(u"Note", u"The fan is slow.", 1, &choice);
       },
       Key::Enter},
      {"custom message box",
       [] {
         uint8_t choice = 0;
         KeyEntry key;
         return Services().ShowCustomMessageBox(u"Note", u"The fan is slow.", u"Any key", 0, 0,
                                                nullptr, 0, nullptr, 0, &choice, &key);
       },
       Key::Enter},
      {"selection popup",
       [&] {
         uint16_t selected = 0;
         return Services().ShowSelectionPopup(nullptr, id(strings::GeneralHelpTitle), 0xFFFF, days,
                                              std::size(days), &selected);
       },
       Key::Enter},
      {"post menu",
       [&] {
         return Services().ShowPostMenu(engine_strings, id(strings::WarningTitle), fields,
                                        std::size(fields), nullptr);
       },
       Key::Enter},
      {"timed info box",
       [] {
         efi::Event timer = nullptr;
         return Services().ShowTimedInfoBox(u"Note", u"The fan is slow.", 60, &timer);
       },
       std::nullopt},
      {"progress box",
       [] {
         void* box = nullptr;
         return Services().ShowProgressBox(ProgressBoxAction::Create, u"Erasing",
                                           u"Do not switch the computer off.", nullptr, 0, &box,
                                           nullptr);
       },
       std::nullopt},
  };
  const struct {
    fake::Display::Size monitor;
    fake::TextConsole::Size console;
  } monitors[] = {{{1024, 768}, {100, 31}}, {{1280, 800}, {90, 30}}, {{1920, 1080}, {100, 31}}};

  std::optional<Event> listener;
  for (const auto& m : monitors) {
    for (const Box& box : boxes) {
      SCOPED_TRACE(testing::Message() << box.kind << " at " << m.monitor.width);
      std::vector<efi::BltPixel> logo, after;
      std::optional<Status> status;
      listener.reset();
      other_drivers = [&] {
        display().SetModes({{1024, 768}, m.monitor}, 1);
        console().modes = {{80, 25}, {0, 0}, m.console};
        listener = *Event::OnProtocol(boot_signal::kBeforeTimeout, [&] {
          logo = display().pixels();
          status = box.open();
          after = display().pixels();
        });
      };
      Reboot();
      ASSERT_EQ(status.has_value(), !box.closes);

      // A box has a coloured ground; the logo's text screen is black.
      const fake::Display::Area area =
          CellsOnPicture([](fake::TextConsole::Cell cell) { return (cell.attribute & 0xF0) != 0; });
      const size_t width = display().width(), height = display().height();
      EXPECT_LE(area.x + area.width, width);
      EXPECT_LE(area.y + area.height, height);
      EXPECT_NEAR(area.x + area.width / 2.0, width / 2.0, efi::kGlyphWidth) << console().Dump();
      // A popup with a title bar stands its body in the middle and the bar above it.
      EXPECT_NEAR(area.y + area.height / 2.0, height / 2.0, 2 * efi::kGlyphHeight)
          << console().Dump();
      if (!box.closes) continue;

      Press(*box.closes);
      ASSERT_TRUE(RunUntil([&] { return status.has_value(); }));
      EXPECT_OK(*status);
      EXPECT_EQ(display().width(), 1024u);
      EXPECT_TRUE(after == logo) << "the logo comes back as it was";
    }
  }
  listener.reset();
}

struct FakeLauncher {
  static Status EFIAPI SetItem(SetupLauncherProtocol::Item item, bool, void*, void* second) {
    if (item == SetupLauncherProtocol::Item::BootPhase) phase = static_cast<uint32_t*>(second);
    return Status::Success;
  }
  static void EFIAPI Attach(efi::Handle, void*) {}
  static Status EFIAPI ShowBox(const char16_t*, const char16_t*, uint8_t, uint8_t* choice) {
    *choice = *phase;
    return Status::Timeout;
  }
  static uint32_t EFIAPI GrantUser(SetupLauncherProtocol::Prompt, size_t*, size_t) { return 1; }

  static inline uint32_t* phase = nullptr;
};

TEST_F(PostTest, ALauncherTakesOverTheDialogsAndThePassword) {
  const SetupLauncherProtocol launcher{.ShowPostMessageBox = FakeLauncher::ShowBox,
                                       .Attach = FakeLauncher::Attach,
                                       .SetItem = FakeLauncher::SetItem,
                                       .CheckSystemPassword = FakeLauncher::GrantUser};
  other_drivers = [&] {
    IgnoreStatus(InstallProtocol(launcher), "the test judges the step by what follows");
  };
  StorePasswords(u"user", u"admin");
  PowerOn();
  EXPECT_EQ(engine::TheEngineState().access_level(), engine::AccessLevel::User);
  uint8_t choice = 0;
  EXPECT_EQ(Services().ShowPostMessageBox(u"Title", u"Text", 1, &choice), Status::Timeout);
  EXPECT_EQ(choice, 3);
}

}  // namespace
