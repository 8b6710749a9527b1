#include "tools/screenshots/screenshot.h"

#include <algorithm>

#include "engine/core/strings/hii_strings.h"
#include "gfx/bitmap.h"
#include "gfx/codecs/bmp_image.h"
#include "platform/format.h"
#include "platform/scope_guard.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "setup/popups/message_box.h"
#include "setup/screens/popup.h"
#include "setup/theme.h"
#include "strings/files.h"
#include "strings/textui.h"
#include "tools/files/file_system_list.h"
#include "ui/runtime/display/window_manager.h"

namespace tools {
namespace {

namespace theme = setup::theme;

struct ScreenshotState {
  bool busy = false;
};

class DrivePicker : public setup::Popup {
 public:
  explicit DrivePicker(std::span<const Drive> drives)
      : Popup(kBodyWidth, std::min(drives.size(), kMostRows) * theme::kControlHeight + kBorder) {
    title().SetText(strings::ChooseUsbDrive);
    ui::OptionList labels;
    for (const Drive& drive : drives) labels.entries.push_back(drive.label);
    AddToBody(theme::kListBox, {0, 0, kBodyWidth})
        .SetFormat(std::move(labels))
        .OnNumber([this, drives](uint64_t index) {
          chosen_ = &drives[index];
          Close();
        });
    AddButton(strings::Cancel, [this] { Close(); });
  }

  const Drive* chosen() const { return chosen_; }
  bool AllowsSoftKeyboard() const override { return false; }

 private:
  static constexpr size_t kMostRows = 10;
  static constexpr int kBorder = 8;

  const Drive* chosen_ = nullptr;
};

Result<Buffer> EncodeScreenshotBmp(const gfx::Bitmap& screen) {
  constexpr uint16_t kBitsPerPixel = 32;
  const size_t image_size = screen.RowBytes() * screen.Height();
  const ByteVector header =
      gfx::MakeBmpHeader(screen.Width(), screen.Height(), kBitsPerPixel, image_size);
  ASSIGN_OR_RETURN(Buffer file, Buffer::Allocate(header.size() + image_size));
  size_t filled = CopyBytes(file, header);
  for (int y = screen.Height(); y-- > 0;) {
    filled += CopyBytes(file.bytes().subspan(filled), BytesAt(screen.Row(y), screen.RowBytes()));
  }
  return file;
}

Text FileNameForNow() {
  constexpr int kYearsPerCentury = 100;
  const efi::Time now = CurrentTime().value_or({});
  return FormatWideString(u"%02d%02d%02d%02d%02d%02d.BMP", now.Year % kYearsPerCentury, now.Month,
                          now.Day, now.Hour, now.Minute, now.Second);
}

void ReportFailure(StringId reason) { setup::ShowMessageBoxIds(strings::CaptureFailed, reason); }

void SaveScreenshotToDrive(const FileSystemList& file_systems, const Drive& drive, Bytes file) {
  const Text path = drive.name + FileNameForNow();
  switch (file_systems.ReplaceFile(path, file)) {
    case WriteOutcome::NotCreated:
      return ReportFailure(strings::DriveNotWritable);
    case WriteOutcome::NotWritten:
      return ReportFailure(strings::DriveFull);
    case WriteOutcome::Written:
      setup::ShowMessageBoxText(engine::GetText(strings::CaptureSucceeded),
                                FormatWideString(engine::GetText(strings::ImageSavedIn), path));
  }
}

}  // namespace

void TakeScreenshot() {
  bool& busy = Singleton<ScreenshotState>().busy;
  if (busy) return;
  const ScopedValue now_busy(busy, true);

  const FileSystemList file_systems = FileSystemList::EnumerateFileSystems();
  if (file_systems.usb_drives().empty()) return ReportFailure(strings::CaptureNeedsDrive);
  const Result<Buffer> file = EncodeScreenshotBmp(*ui::Windows().ScreenBitmap());
  if (!file) return ReportFailure(strings::DriveFull);

  const auto picker = MakeRef<DrivePicker>(file_systems.usb_drives());
  picker->RunModal();
  if (picker->chosen()) SaveScreenshotToDrive(file_systems, *picker->chosen(), *file);
}

}  // namespace tools
