#pragma once

#include "platform/bytes.h"
#include "platform/efi/firmware_volume.h"
#include "tests/host/fake/service.h"

namespace fake {

// The files of the flash.
class FirmwareVolume : public Service<FirmwareVolume> {
 public:
  void Install();
  efi::Handle handle() const { return handle_; }

  // Everything but the programs that the build puts into the real flash. Needs `firmware_data`.
  void AddBuiltSections();

  void AddSection(const Guid& file, efi::SectionType type, Bytes contents);
  void RemoveFile(const Guid& file);

 private:
  struct Section {
    Guid file;
    efi::SectionType type;
    ByteVector contents;
  };

  Status ReadFile(const Guid* name, void** data, size_t* size, efi::FileType* type,
                  uint32_t* attributes, uint32_t* authentication);
  Status ReadSection(const Guid* name, efi::SectionType type, size_t instance, void** data,
                     size_t* size, uint32_t* authentication);
  Status GetNextFile(void* key, efi::FileType* type, Guid* name, uint32_t* attributes,
                     size_t* size);

  std::vector<Section> sections_;
  efi::Handle handle_ = nullptr;
  efi::FirmwareVolume2Protocol protocol_{};
};

}  // namespace fake
