// Getting the setup data ready: once at start-up, and each time setup is entered.

#include "engine/core/builder/setup_builder.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/model/setup_data_layout.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/default_caches.h"
#include "engine/core/variables/variable_storage.h"
#include "platform/efi/loaded_image.h"
#include "platform/firmware_volume.h"
#include "platform/services.h"
#include "platform/variables/password_record.h"

namespace engine {
namespace {

// A record that is missing or from an older firmware gets its full size, in storage too.
void GrowPasswordRecord() {
  ByteVector record = ToVector(CurrentValues().Get(variable::kPasswordRecord));
  if (record.size() >= sizeof(PasswordRecord)) return;
  record.resize(sizeof(PasswordRecord));
  if (IsError(WriteVariableByIndex(variable::kPasswordRecord, record))) return;
  StandardDefaults().Set(variable::kPasswordRecord, record);
  ManufacturingDefaults().Set(variable::kPasswordRecord, record);
}

}  // namespace

Status LoadSetupData(efi::Handle image) {
  const auto* loaded = HandleProtocol<efi::LoadedImageProtocol>(image);
  if (!loaded) return Status::Unsupported;
  ASSIGN_OR_RETURN(const DevicePath path, DevicePath::Copy(loaded->FilePath));
  const auto file = path.Find<efi::FirmwareFileNode>();
  if (!file) return Status::NotFound;
  for (size_t instance = 0;; ++instance) {
    ASSIGN_OR_RETURN(const Buffer section,
                     ReadFirmwareSection(loaded->DeviceHandle, file->FileName,
                                         efi::SectionType::FreeformSubtypeGuid, instance));
    if (ReadAt<Guid>(section.bytes()) == stored::kSectionGuid) {
      return IndexSetupData(section.bytes().subspan(sizeof(Guid)));
    }
  }
}

Status PrepareSetupData() {
  RETURN_IF_ERROR(BuildDynamicPages());
  SendFormCallbackToAll(CallbackRequest::FormOpen);
  RETURN_IF_ERROR(LoadDefaultCaches());
  RETURN_IF_ERROR(LoadVariableCache(&StandardDefaults()));
  SendFormCallbackToAll(CallbackRequest::Retrieve);
  GrowPasswordRecord();
  return Status::Success;
}

}  // namespace engine
