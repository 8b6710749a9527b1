// Shows that the platform layer holds on real firmware. Each step reports one line.

#include "platform/image_main.h"

#include "embedded/BuiltInFont.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/codecs/png_image.h"
#include "gfx/surface.h"
#include "gfx/text/typeface.h"
#include "platform/debug_console.h"
#include "platform/decompress.h"
#include "platform/efi/hii.h"
#include "platform/event.h"
#include "platform/format.h"
#include "platform/pool.h"
#include "platform/protocols/key_code_input.h"
#include "platform/protocols/pointer_device.h"
#include "platform/services.h"
#include "platform/variables.h"
#include "strings/engine.h"

namespace {

// The inflate test repeats this often so that a 1 ms timer gets the chance to fire while the
// decoder is at work.
constexpr int kInflateRounds = 500;
// The surface, the search for a mode and the pointer's range share this size, so a reported
// pointer position is also a pixel position.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// The journey stores the samples as variables.
Buffer Sample(const char16_t* name) {
  return ReadVariableAlloc({name, Guid{"D1F0A3B6-7C25-4E88-9B41-6A5E20C7F913"}}).value_or({});
}

// Exports the package list of each handle in turn and compares its GUID, since a handle alone does
// not tell whose strings it stands for. Null when no list matches.
efi::HiiHandle FindDriverStrings() {
  auto* database = LocateProtocol<efi::HiiDatabaseProtocol>();
  std::array<efi::HiiHandle, 64> handles{};
  // Goes in as the room in bytes and comes back as the bytes used, hence the division below: 24
  // bytes of 8-byte handles are 3 handles.
  size_t size = sizeof handles;
  IgnoreStatus(database->ListPackageLists(database, efi::HiiPackageType::Strings, nullptr, &size,
                                          handles.data()),
               "the test driver shows what it can; the journey judges the outcome");
  Buffer list = *Buffer::Allocate(4 << 20);
  auto* header = reinterpret_cast<efi::HiiPackageListHeader*>(list.data());
  for (const efi::HiiHandle handle : std::span(handles).first(size / sizeof handles[0])) {
    // Set anew for each handle, because the export overwrites it with the size of the list it
    // wrote.
    size_t room = list.size();
    IgnoreStatus(database->ExportPackageLists(database, handle, &room, header),
                 "the test driver shows what it can; the journey judges the outcome");
    if (header->PackageListGuid == Guid{"B1DA0ADF-4F77-4070-A88E-BFFE1C60529A"}) return handle;
  }
  return nullptr;
}

void ReadStrings() {
  auto* strings = LocateProtocol<efi::HiiStringProtocol>();
  const efi::HiiHandle handle = FindDriverStrings();
  for (const char* language :
       {"en-US", "fr-FR", "zh-CHT", "zh-CHS", "ja-JP", "de-DE", "es-ES", "ru-RU", "ko-KR"}) {
    // Zeroed for each language, so a string that cannot be read prints as nothing after the
    // language and not as the previous text.
    char16_t text[64] = {};
    size_t size = sizeof text;
    IgnoreStatus(
        strings->GetString(strings, language, handle, strings::Enabled, text, &size, nullptr),
        "the test driver shows what it can; the journey judges the outcome");
    Text line = FormatWideString(u"string %a ", language);
    // Four hex digits for each UTF-16 unit keep the line plain ASCII in any language: "é" prints
    // as 00e9.
    for (const char16_t character : TextView(text)) line += FormatWideString(u"%04x", character);
    WriteDebugLine(line);
  }
}

void Decompress() {
  const Buffer expected = Sample(u"Plain");
  const Buffer deflated = Sample(u"Deflated");
  Buffer output = *Buffer::Allocate(expected.size());
  const bool lzma_good = IsOk(DecodeLzma(Sample(u"Lzma"), output)) && SameBytes(output, expected);
  WriteDebugLine(FormatWideString(u"lzma %d", lzma_good));

  // Declared before the timer whose callback refers to it, so it is destroyed after the timer.
  int ticks = 0;
  const Event timer = *Event::Every(Milliseconds(1), [&] { ++ticks; });
  int good_rounds = 0;
  for (int round = 0; round < kInflateRounds; ++round) {
    // Clears what the LZMA step or the last round left, or a decoder that wrote nothing could
    // still match.
    WipeBytes(output);
    // A round adds 1 only if the decoder reports success and the bytes match, so 500 means that no
    // round failed.
    good_rounds += IsOk(InflateRaw(deflated, output)) && SameBytes(output, expected);
  }
  WriteDebugLine(FormatWideString(u"inflate %d interrupted %d", good_rounds, ticks > 0));
}

// As setup chooses its mode.
void SelectFirstWideMode(efi::GraphicsOutputProtocol& display) {
  for (uint32_t mode = 0; mode < display.Mode->MaxMode; ++mode) {
    size_t size = 0;
    efi::GraphicsModeInformation* information = nullptr;
    if (IsError(display.QueryMode(&display, mode, &size, &information))) continue;
    // QueryMode allocates the information from the pool. The temporary PoolPtr frees it at the end
    // of this condition, whether or not the width fits.
    if (PoolPtr<efi::GraphicsModeInformation>(information)->HorizontalResolution != kWidth)
      continue;
    IgnoreStatus(display.SetMode(&display, mode),
                 "the test driver shows what it can; the journey judges the outcome");
    return;
  }
}

// Draws into memory first and copies the finished picture to the display in one Blt. A picture
// that does not decode is left out, and the rest is still shown.
void Draw() {
  gfx::Typeface typeface(embedded::BuiltInFont());
  gfx::Surface surface(kWidth, kHeight);
  gfx::Canvas canvas(surface);
  canvas.FillAll(gfx::kBlack);
  canvas.DrawText(gfx::Font(typeface, 32), u"The platform holds", {100, 100}, gfx::kWhite);
  if (const Ref<gfx::Bitmap> picture = gfx::DecodePng(Sample(u"Png"))) {
    canvas.DrawBitmap(*picture, {100, 200});
  }

  auto& display = *LocateProtocol<efi::GraphicsOutputProtocol>();
  // Comes before the copy, since setting a mode clears the screen.
  SelectFirstWideMode(display);
  IgnoreStatus(display.Blt(&display, surface.Touch({})->Row(0), efi::BltOperation::BufferToVideo, 0,
                           0, 0, 0, kWidth, kHeight, 0),
               "a console that refuses shows what it can, and there is nowhere better to say so");
  WriteDebugLine(u"drawn");
}

// Polls the keyboard and then the pointer in an endless loop, so neither input has to wait for the
// other.
[[noreturn]] void EchoInput() {
  auto* keyboard = HandleProtocol<KeyCodeInputProtocol>(SystemTable().ConsoleInHandle);
  auto* pointer = LocateProtocol<PointerDeviceProtocol>();
  IgnoreStatus(pointer->SetRange(pointer, 0, 0, kWidth, kHeight),
               "the test driver shows what it can; the journey judges the outcome");
  for (PointerButtonCode button{};;) {
    if (KeyRecord key; IsOk(keyboard->ReadKey(keyboard, &key))) {
      WriteDebugLine(
          FormatWideString(u"key %x %x %x", key.scan_code, key.character, key.modifiers()));
    }
    int32_t x = 0;
    int32_t y = 0;
    // The button outlives a pass, which lets each pass compare with the one before. A button held
    // down gives one line when pressed and one when released, not a line for each pass.
    const PointerButtonCode before = button;
    IgnoreStatus(pointer->GetPosition(pointer, &x, &y, nullptr),
                 "what is read stays as it was set before the call");
    IgnoreStatus(pointer->GetButtonCode(pointer, &button),
                 "what is read stays as it was set before the call");
    if (button != before) WriteDebugLine(FormatWideString(u"button %d at %d,%d", button, x, y));
  }
}

}  // namespace

Status ImageMain(efi::Handle, efi::SystemTable*) {
  ReadStrings();
  Decompress();
  Draw();
  // Has to be the last step: it does not return, which is also why no status follows.
  EchoInput();
}
