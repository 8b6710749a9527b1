#include "board/flash/update_support.h"

#include "board/board.h"
#include "board/flash/flasher.h"
#include "board/flash/update_policy.h"
#include "build_settings.h"
#include "embedded/UpdateKey.h"
#include "platform/byte_reader.h"
#include "platform/efi/section_decoding.h"
#include "platform/entry.h"
#include "platform/format.h"
#include "platform/formats/firmware_stamp.h"
#include "platform/pool.h"
#include "platform/protocols/firmware_version.h"
#include "platform/services.h"

namespace board {
namespace {

class VersionText {
 public:
  const char16_t* Get(size_t item) {
    return item == FirmwareVersionProtocol::kVersionItem ? text_.c_str() : nullptr;
  }

 private:
  static constexpr size_t kYearPosition = 6;  // In "mm/dd/yyyy".

  Text text_ = FormatWideString(u"1.10.%04d.%s", FirmwareVersion(),
                                TextView(build_settings::kFirmwareDate).substr(kYearPosition));
};

constexpr FirmwareVersionProtocol kVersion{PROTOCOL_FUNCTION(VersionText::Get)};

// Short sections only: the long form is for 16 MiB and more.
Status EFIAPI ExtractCrc32Section(const efi::SectionExtractionProtocol*, const void* section,
                                  void** output, size_t* output_size, uint32_t* authentication) {
  constexpr size_t kSizeFieldLength = 3;
  constexpr uint64_t kLongForm = 0xFFFFFF;
  const uint64_t size = LoadUnsigned(BytesAt(section, kSizeFieldLength));
  if (size == kLongForm) return Status::Unsupported;

  ByteReader reader(BytesAt(section, size));
  reader.Skip(sizeof(uint32_t));
  const auto header = reader.Read<efi::GuidedSectionHeader>();
  const uint32_t crc = reader.U32();
  reader.Seek(header.DataOffset);
  const Bytes data = reader.TakeRest();
  if (!reader.ok() || data.empty()) return Status::InvalidParameter;

  *authentication = Crc32(data) == crc ? 0 : efi::kAuthenticationTestFailed;
  *output_size = data.size();
  *output = CopyToPool(data).release();
  return *output ? Status::Success : Status::OutOfResources;
}

constexpr efi::SectionExtractionProtocol kCrc32Extraction{ExtractCrc32Section};

}  // namespace

void InstallUpdateSupport() {
  UpdatePolicyProtocol& policy = Singleton<UpdatePolicyProtocol>();
  policy = {build_settings::kBoardModel, embedded::UpdateKey().data(),
            embedded::UpdateKey().size()};
  efi::Handle handle = nullptr;
  InstallOrGoWithout(InstallProtocol(handle, policy));
  InstallOrGoWithout(InstallProtocol(handle, kVersion));
  InstallOrGoWithout(InstallProtocol(handle, efi::kCrc32SectionGuid, &kCrc32Extraction));
  InstallOrGoWithout(CodeFlasher().Install());
}

}  // namespace board
