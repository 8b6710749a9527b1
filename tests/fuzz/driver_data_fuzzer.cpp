// What other drivers hand over. The first byte chooses: a package list from the HII database, a
// text with colour escapes, or the picture of the platform-image step of the boot flow.

#include "engine/boot/flow/flow_table.h"
#include "engine/core/builder/hii_formsets.h"
#include "engine/textui/screen/colour_escape.h"
#include "platform/byte_reader.h"
#include "platform/protocols/post_images.h"
#include "platform/services.h"
#include "platform/variables/boot_flow.h"
#include "tests/host/fake/machine.h"
#include "ui/runtime/text/coloured_text.h"

namespace {

void ReadColourEscapes(Bytes bytes) {
  Text text(bytes.size() / sizeof(char16_t), u'\0');
  CopyBytes(MutableBytesAt(text.data(), text.size() * sizeof(char16_t)), bytes);
  const ui::ColouredText coloured(text);
  if (coloured.Display().size() > text.size()) __builtin_trap();
  for (const auto& change : coloured.ColourChanges()) {
    if (change.position > coloured.Display().size()) __builtin_trap();
  }
  Text last;
  textui::KeepLastColourEscape(text, last);
  textui::StripEscapes(text, [](size_t, TextView) {});
  for (size_t at = 0; at < text.size(); ++at)
    textui::ParseAnsiColourEscape(TextView(text).substr(at));
}

// A driver's picture comes without a size: it has it in its header, which here tells the truth.
struct PlatformImage {
  PlatformImageProtocol protocol{Release, GetImage};
  ByteVector file;

  static Status EFIAPI Release(PlatformImageProtocol*) { return Status::Success; }
  static Status EFIAPI GetImage(PlatformImageProtocol* self, size_t* x, size_t* y,
                                const void** image) {
    const auto& owner = *reinterpret_cast<PlatformImage*>(self);
    *x = owner.file.size() % 64;
    *y = owner.file.size() % 48;
    *image = owner.file.data();
    return Status::Success;
  }
};

void DrawPlatformImage(Bytes bytes) {
  constexpr size_t kSizeField = 2;
  fake::Machine machine;
  PlatformImage image{.file = {'B', 'M', 0, 0, 0, 0}};
  image.file.insert(image.file.end(), bytes.begin(), bytes.end());
  const auto size = static_cast<uint32_t>(image.file.size());
  CopyBytes(MutableBytes(image.file).subspan(kSizeField, sizeof size), AsBytes(size));
  IgnoreStatus(InstallProtocol(image.protocol), "any outcome is fine, as long as nothing breaks");
  IgnoreStatus(
      WriteVariable(kTpmBootFlowVariable, kVolatileBootVariable, AsBytes(BootFlow::PlatformImage)),
      "any outcome is fine, as long as nothing breaks");
  boot::RunBootFlowAction();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ByteReader reader({data, size});
  const uint8_t choice = reader.U8();
  const Bytes rest = reader.TakeRest();
  switch (choice % 3) {
    case 0:
      (void)engine::FindFormsPackage(rest);
      break;
    case 1:
      ReadColourEscapes(rest);
      break;
    default:
      DrawPlatformImage(rest);
  }
  return 0;
}
