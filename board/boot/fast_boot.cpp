#include "board/boot/fast_boot.h"

#include "platform/byte_reader.h"
#include "platform/efi/loaded_image.h"
#include "platform/formats/load_option.h"
#include "platform/protocols/boot_signals.h"
#include "platform/services.h"
#include "platform/variables/boot_flow.h"
#include "platform/variables/boot_variables.h"
#include "platform/variables/setup_variable.h"

namespace board {
namespace {

// The first boot option, with the whole path of the image that it led to as its second path.
using boot_variable::kLastBoot;

Result<LoadOption> ReadOption(const VariableId& id) {
  return LoadOption::Parse(ReadVariableAlloc(id).value_or({}));
}

std::optional<uint16_t> FirstNumber() {
  return ReadAt<uint16_t>(ReadVariableAlloc(boot_variable::kBootOrder).value_or({}));
}

Result<LoadOption> FirstOption() {
  const std::optional<uint16_t> number = FirstNumber();
  if (!number) return Status::NotFound;
  return ReadOption(GlobalVariable(OptionVariableName(kBootOptionPrefix, *number).c_str()));
}

Result<DevicePath> PathOfNewestImage() {
  const auto* image =
      HandleProtocol<efi::LoadedImageProtocol>(LocateHandles<efi::LoadedImageProtocol>().back());
  ASSIGN_OR_RETURN(DevicePath path, DevicePath::OfHandle(image->DeviceHandle));
  ASSIGN_OR_RETURN(const DevicePath file, DevicePath::Copy(image->FilePath));
  return path.Append(file);
}

void RememberImage() {
  if (ReadVariable<BootFlow>(kBootFlowVariable).value_or({}) == BootFlow::FastBoot) return;
  const Result<uint16_t> current = ReadVariable<uint16_t>(boot_variable::kBootCurrent);
  Result<LoadOption> option = FirstOption();
  const Result<DevicePath> image = PathOfNewestImage();
  if (!current || *current != FirstNumber() || !option || !image) return;
  option->second_path = *image;
  WriteVariableIfPossible(kLastBoot, kStoredBootVariable, option->Serialize());
}

bool IsFirstOptionRemembered() {
  const Result<LoadOption> last = ReadOption(kLastBoot);
  const Result<LoadOption> first = FirstOption();
  return last && first && first->IsActive() && last->path == first->path &&
         last->optional_data == first->optional_data;
}

Status EFIAPI Launch() {
  ASSIGN_OR_RETURN(const LoadOption last, ReadOption(kLastBoot));
  if (!last.second_path) return Status::NotFound;
  efi::Handle image = nullptr;
  RETURN_IF_ERROR(
      BootServices().LoadImage(true, ImageHandle(), last.second_path->get(), nullptr, 0, &image));
  auto* loaded = HandleProtocol<efi::LoadedImageProtocol>(image);
  loaded->LoadOptions = last.optional_data.data();
  loaded->LoadOptionsSize = last.optional_data.size();
  return BootServices().StartImage(image, nullptr, nullptr);
}

}  // namespace

void FastBoot::Install() {
  protocol_ = {Launch};
  InstallFixedProtocol(protocol_);
  if (!ReadVariablePrefix<SetupVariable>(IdOf<SetupVariable>()).value_or({}).fast_boot) return;

  image_start_ = Event::OnProtocol(boot_signal::kBeforeImageStart, RememberImage).value_or({});
  // Another request, such as the operating system's for setup, comes first.
  const bool requested = ReadVariable<BootFlow>(kBootFlowVariable).value_or({}) != BootFlow::Normal;
  if (!requested && IsFirstOptionRemembered()) {
    IgnoreStatus(
        WriteVariable(kBootFlowVariable, kVolatileBootVariable, AsBytes(BootFlow::FastBoot)),
        "without it the boot is a normal one");
  }
}

}  // namespace board
