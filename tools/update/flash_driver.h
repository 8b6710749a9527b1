#pragma once

#include <functional>
#include <vector>

#include "platform/bytes.h"
#include "platform/protocols/flash.h"
#include "platform/status.h"

namespace tools {

// The flash driver that an update file carries, in the place of the running firmware's for as
// long as this object lives. Call the three steps in order, and stop at a failure.
class FlashDriver {
 public:
  using Progress = std::function<void(uint32_t done, uint32_t total)>;

  // The file must outlive the object.
  explicit FlashDriver(Bytes update_file) : file_(update_file) {}
  FlashDriver(const FlashDriver&) = delete;
  ~FlashDriver();

  // For a file that nobody vouches for, before the three steps: the running firmware's own driver
  // must accept it. None of the file's code runs.
  Status CheckWithRunningDriver();

  // Finds, loads and starts the driver, under the platform's policy for loading images.
  Status ValidateUpdateImage();
  Status CheckUpdateImage();
  // Check and Flash refuse, without calling the driver, a file that is not a whole capsule.
  // NotFound when the driver has gone; any other failure has its text in data().error.
  Status FlashUpdateImage(Progress progress);

  // After the check.
  const FlashDriverData& data() const { return data_; }

 private:
  struct Instance {
    efi::Handle handle;
    FlashProtocol* protocol;
  };

  static std::vector<Instance> UninstallAll();
  Status Call(FlashProtocol::Operation FlashProtocol::*operation, Progress progress);

  Bytes file_;
  efi::Handle image_ = nullptr;
  std::vector<Instance> displaced_;
  FlashDriverData data_{};
};

}  // namespace tools
