#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/protocols/boot_screen_services.h"
#include "platform/status.h"

// Another driver that takes over the dialogs of POST. The setup driver never provides it.
struct SetupLauncherProtocol {
  static constexpr Guid kGuid{"113FD31A-BE8B-418B-B034-7EAFE5C60C99"};

  // The pieces of the engine's state whose addresses the launcher is given.
  enum class Item : size_t {
    HiiHandle = 0,
    Languages = 3,
    GraphicsOutput = 4,
    BootPhase = 5,
    QuietBoot = 6,
    Scratch = 7,
    FreeBootNumber = 8,
    FreeDriverNumber = 9,
    LogoTable = 12,
    LogoTableKey = 13,
  };

  struct Language {
    const char* code;
    const char16_t* wide_code;
    const char16_t* name;
    uint16_t name_id;
  };

  enum class Prompt : size_t { Post = 0, Setup = 1 };

  decltype(BootScreenServicesProtocol::ShowPostMessageBox) ShowPostMessageBox;
  decltype(BootScreenServicesProtocol::StartProgressBar) StartProgressBar;
  decltype(BootScreenServicesProtocol::StepProgressBar) StepProgressBar;
  void* reserved0;
  decltype(BootScreenServicesProtocol::ShowTimedInfoBox) ShowTimedInfoBox;
  decltype(BootScreenServicesProtocol::ShowSelectionPopup) ShowSelectionPopup;
  decltype(BootScreenServicesProtocol::ShowCustomMessageBox) ShowCustomMessageBox;
  decltype(BootScreenServicesProtocol::ShowProgressBox) ShowProgressBox;
  decltype(BootScreenServicesProtocol::ShowPostMenu) ShowPostMenu;
  Status(EFIAPI* ReadPasswordText)(char16_t* buffer, size_t max_length, size_t column, size_t row,
                                   size_t timeout);
  void(EFIAPI* DrawPasswordBox)(uint16_t title_id, size_t width, size_t* column, size_t* row);
  void(EFIAPI* DrawPasswordMessage)(size_t width, uint16_t string_id, size_t column, size_t row,
                                    bool wait_for_enter);
  void(EFIAPI* Attach)(efi::Handle image, void* system_table);
  void* reserved1;
  Status(EFIAPI* SetItem)(Item item, bool by_address, void* first, void* second);
  // Answers with the access level granted.
  uint32_t(EFIAPI* CheckSystemPassword)(Prompt prompt, size_t* tries, size_t timeout);
};
static_assert(offsetof(SetupLauncherProtocol, ShowTimedInfoBox) == 32);
static_assert(offsetof(SetupLauncherProtocol, Attach) == 96);
static_assert(offsetof(SetupLauncherProtocol, CheckSystemPassword) == 120);
