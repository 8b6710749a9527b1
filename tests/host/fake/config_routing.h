#pragma once

#include "platform/efi/hii.h"
#include "tests/host/fake/service.h"

namespace fake {

// HII Config Routing: hands a string to the Config Access whose device path its PATH names.
class ConfigRouting : public Service<ConfigRouting> {
 public:
  void Install();

 private:
  Status Extract(const char16_t* request, const char16_t** progress, char16_t** results);
  Status Route(const char16_t* configuration, const char16_t** progress);
  Status BlockToConfig(const char16_t* request, const uint8_t* block, size_t block_size,
                       char16_t** configuration, const char16_t** progress);
  Status ConfigToBlock(const char16_t* configuration, uint8_t* block, size_t* block_size,
                       const char16_t** progress);

  efi::HiiConfigRoutingProtocol protocol_{};
};

}  // namespace fake
