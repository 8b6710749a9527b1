// What a drive answers to IDENTIFY, at any length. The first byte says whether the drive asks for
// a larger buffer when its answer does not fit.

#include <cstring>

#include "platform/byte_reader.h"
#include "setup/board/drive_identity.h"

namespace {

struct Drive {
  efi::DiskInfoProtocol info{.Identify = Identify};
  Bytes answer;
  bool asks_for_more = false;

  static Status EFIAPI Identify(efi::DiskInfoProtocol* info, void* data, uint32_t* size) {
    const Drive& drive = *reinterpret_cast<Drive*>(info);
    if (drive.answer.size() > *size) {
      if (!drive.asks_for_more) return Status::DeviceError;
      *size = static_cast<uint32_t>(drive.answer.size());
      return Status::BufferTooSmall;
    }
    std::memcpy(data, drive.answer.data(), drive.answer.size());
    *size = static_cast<uint32_t>(drive.answer.size());
    return Status::Success;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ByteReader reader({data, size});
  Drive drive;
  drive.asks_for_more = reader.U8() & 1;
  drive.answer = reader.TakeRest();
  setup::DriveIdentity::Parse(drive.answer);
  (void)setup::DriveIdentity::Read(drive.info);
  return 0;
}
