#pragma once

#include <functional>
#include <list>

#include "platform/device_path.h"
#include "platform/efi/loaded_image.h"
#include "tests/host/fake/service.h"

namespace fake {

// LoadImage and StartImage, for "executables" that stand for functions of the test.
class Images : public Service<Images> {
 public:
  using Program = std::function<Status(efi::Handle image)>;

  void Fill(efi::BootServices& table);
  void ForgetLoaded() { loaded_.clear(); }

  // The contents for a file, section or buffer that runs `program`. Good over resets.
  // An application (LoaderCode) is unloaded when it returns, a driver only when it fails.
  ByteVector MakeExecutable(Program program,
                            efi::MemoryType code_type = efi::MemoryType::LoaderCode);

  // The handle that the dispatcher would give a driver in a file of the firmware volume.
  efi::Handle AddDispatched(const Guid& file);

  // Those that LoadImage made and nothing has unloaded.
  size_t LoadedCount() const;

  // The platform's policy: sees every load of a good executable; an error refuses it.
  std::function<Status(const DevicePath& path)> on_load;

 private:
  struct Image {
    efi::Handle handle;
    DevicePath file;
    Program program;
    efi::LoadedImageProtocol protocol;
  };

  Image& Add(efi::Handle parent, efi::Handle device, DevicePath file, Program program);
  Image* Find(efi::Handle handle);

  Status Load(bool boot_policy, efi::Handle parent, const efi::DevicePathProtocol* path,
              const void* source, size_t source_size, efi::Handle* image);
  Status Start(efi::Handle handle, size_t* exit_data_size, char16_t** exit_data);
  Status Unload(efi::Handle handle);

  std::vector<Program> programs_;
  std::list<Image> loaded_;
};

}  // namespace fake
