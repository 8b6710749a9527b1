#pragma once

#include <string>

#include "platform/protocols/flash.h"
#include "platform/status.h"

namespace board {

// The board's flash driver. It is part of the running board, and once more a program of its own in
// each image, where the update utility finds it. A singleton.
class Flasher {
 public:
  Status Install();
  void Uninstall();

 private:
  uint64_t Check(const void* file, FlashProtocol::Progress progress, size_t options);
  uint64_t Flash(const void* file, FlashProtocol::Progress progress, size_t options);
  uint64_t Fail(const char* reason);

  std::string model_;
  std::string major_version_;
  std::string minor_version_;
  std::string date_;
  uint32_t mode_ = 0;
  uint32_t blocks_left_ = 0;
  FlashDriverData data_{};
  FlashProtocol protocol_{};
  efi::Handle handle_ = nullptr;
};

Flasher& CodeFlasher();

}  // namespace board
