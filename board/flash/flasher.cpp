#include "board/flash/flasher.h"

#include "board/flash/code_flash.h"
#include "board/flash/signed_capsule.h"
#include "build_settings.h"
#include "platform/entry.h"
#include "platform/format.h"
#include "platform/formats/firmware_stamp.h"
#include "platform/services.h"
#include "platform/singleton.h"

namespace board {
namespace {

constexpr unsigned kMinorVersions = 100;
constexpr char kNotForThisBoard[] = "The file is not signed firmware for this board.";

Result<Bytes> VerifiedImage(const void* file) {
  const auto* policy = LocateProtocol<UpdatePolicyProtocol>();
  if (!policy || !file) return Status::Unsupported;
  return VerifyCapsule(CapsuleAt(file), *policy, code_flash::kSize);
}

}  // namespace

Status Flasher::Install() {
  model_ = Narrow(build_settings::kBoardModel);
  major_version_ = Narrow(FormatWideString(u"%02d", FirmwareVersion() / kMinorVersions));
  minor_version_ = Narrow(FormatWideString(u"%02d", FirmwareVersion() % kMinorVersions));
  date_ = Narrow(build_settings::kFirmwareDate);
  blocks_left_ = code_flash::kBlockCount;
  data_ = {.major_version = major_version_.c_str(),
           .minor_version = minor_version_.c_str(),
           .date = date_.c_str(),
           .mode = &mode_,
           .progress = &blocks_left_,
           .model = model_.c_str(),
           .error = ""};
  protocol_ = {.data = &data_,
               .Flash = PROTOCOL_FUNCTION(Flasher::Flash),
               .Check = PROTOCOL_FUNCTION(Flasher::Check)};
  return InstallProtocol(handle_, protocol_);
}

void Flasher::Uninstall() { ReleaseQuietly(UninstallProtocol(handle_, protocol_)); }

uint64_t Flasher::Check(const void* file, FlashProtocol::Progress, size_t) {
  return VerifiedImage(file) ? 0 : Fail(kNotForThisBoard);
}

uint64_t Flasher::Flash(const void* file, FlashProtocol::Progress progress, size_t) {
  // Whoever calls may not have checked, or not this file.
  const Result<Bytes> image = VerifiedImage(file);
  if (!image) return Fail(kNotForThisBoard);

  for (size_t block = 0; block < code_flash::kBlockCount; ++block) {
    const Status status = code_flash::UpdateBlock(
        block, image->subspan(block * code_flash::kBlockSize, code_flash::kBlockSize));
    if (status == Status::WriteProtected) return Fail("The flash is write-protected.");
    if (IsError(status)) return Fail("The flash could not be written. Try again before you reset.");
    blocks_left_ = code_flash::kBlockCount - block - 1;
    if (progress) progress();
  }
  return 0;
}

uint64_t Flasher::Fail(const char* reason) {
  data_.error = reason;
  blocks_left_ = code_flash::kBlockCount;
  return 1;
}

Flasher& CodeFlasher() { return Singleton<Flasher>(); }

}  // namespace board
