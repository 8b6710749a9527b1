#include "tools/update/flash_driver.h"

#include "platform/byte_reader.h"
#include "platform/entry.h"
#include "platform/formats/update_capsule.h"
#include "platform/scope_guard.h"
#include "platform/services.h"
#include "tools/update/section_decoders.h"

namespace tools {
namespace {

// The driver's callback has no context argument.
struct ProgressRelay {
  void FlashProgressCallback() {
    if (step) step();
  }

  std::function<void()> step;
};

}  // namespace

FlashDriver::~FlashDriver() {
  if (!image_) return;
  ReleaseQuietly(BootServices().UnloadImage(image_));
  UninstallAll();
  for (Instance& instance : displaced_) {
    // A handle that held nothing else went with the protocol.
    if (IsError(InstallProtocol(instance.handle, *instance.protocol))) {
      IgnoreStatus(
          InstallProtocol(*instance.protocol),
          "a protocol that cannot be given back is gone, as it would be on its own handle");
    }
  }
}

std::vector<FlashDriver::Instance> FlashDriver::UninstallAll() {
  std::vector<Instance> removed;
  for (const efi::Handle handle : LocateHandles<FlashProtocol>()) {
    FlashProtocol* protocol = HandleProtocol<FlashProtocol>(handle);
    if (protocol && IsOk(UninstallProtocol(handle, *protocol))) {
      removed.push_back({handle, protocol});
    }
  }
  return removed;
}

Status FlashDriver::CheckWithRunningDriver() { return CheckUpdateImage(); }

Status FlashDriver::ValidateUpdateImage() {
  ASSIGN_OR_RETURN(const Buffer code,
                   FindFileSection(FirmwareImageOf(file_), FlashProtocol::kDriverFile,
                                   efi::SectionType::Pe32, LocateSectionDecoders()));
  efi::Handle image = nullptr;
  const Status status =
      BootServices().LoadImage(false, ImageHandle(), nullptr, code.data(), code.size(), &image);
  // This refusal leaves the image loaded.
  if (status == Status::SecurityViolation && image)
    ReleaseQuietly(BootServices().UnloadImage(image));
  RETURN_IF_ERROR(status);

  image_ = image;
  displaced_ = UninstallAll();
  return BootServices().StartImage(image_, nullptr, nullptr);
}

Status FlashDriver::CheckUpdateImage() { return Call(&FlashProtocol::Check, {}); }

Status FlashDriver::FlashUpdateImage(Progress progress) {
  return Call(&FlashProtocol::Flash, std::move(progress));
}

Status FlashDriver::Call(FlashProtocol::Operation FlashProtocol::*operation, Progress progress) {
  const auto* protocol = LocateProtocol<FlashProtocol>();
  if (!protocol || !protocol->data) return Status::NotFound;
  // The driver learns the file's length only from its header.
  const auto header = ReadAt<efi::CapsuleHeader>(file_);
  if (!header || header->CapsuleImageSize != file_.size()) return Status::Unsupported;
  if (protocol->data->mode) *protocol->data->mode = FlashDriverData::kUpdateMode;

  const uint32_t* left = protocol->data->progress;
  const uint32_t total = left ? *left : 0;
  const ScopedValue relay(Singleton<ProgressRelay>().step, [&] {
    if (progress && total != 0 && *left <= total) progress(total - *left, total);
  });
  const uint64_t failure =
      (protocol->*operation)(file_.data(), PROTOCOL_FUNCTION(ProgressRelay::FlashProgressCallback),
                             FlashProtocol::kOptions);
  data_ = *protocol->data;
  return failure ? Status::Unsupported : Status::Success;
}

}  // namespace tools
