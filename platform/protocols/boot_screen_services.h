#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/efi/hii.h"
#include "platform/efi/types.h"
#include "platform/guid.h"
#include "platform/protocols/dialog_records.h"
#include "platform/status.h"

// Where a picture goes on the screen. X and Y are distances from the edges named; a centred axis
// ignores its distance. Any other value counts as TopLeft.
enum class Placement : uint32_t {
  TopLeft = 0,
  TopCentre = 1,
  TopRight = 2,
  MiddleRight = 3,
  BottomRight = 4,
  BottomCentre = 5,
  BottomLeft = 6,
  MiddleLeft = 7,
  Centre = 8,  // A small picture stands at the golden section, a little above the middle.
};

// The setup driver's face towards the rest of the firmware during POST. While the graphical setup
// runs it stores functions of its own into five of the members.
struct BootScreenServicesProtocol {
  static constexpr Guid kGuid{"8A91B1E1-56C7-4ADC-ABEB-1C2CA1729EFF"};

  // Ends POST: boots, or opens setup or the boot menu. Returns only from a fast boot and from a
  // call made while another is under way.
  Status(EFIAPI* RunBootFlow)();
  Status(EFIAPI* ShowBootMessage)(const char16_t* message);
  // Only mode 1 is served: the text goes to the cursor and does not end its line.
  Status(EFIAPI* ShowBootMessageEx)(const char16_t* message, size_t mode);
  // Draws over the logo. The colours are pixels read as 0x00RRGGBB.
  Status(EFIAPI* DrawQuietMessage)(const char16_t* text, size_t x, size_t y, Placement placement,
                                   uint32_t foreground, uint32_t background);
  Status(EFIAPI* ShowPostMessageBox)(const char16_t* title, const char16_t* message, uint8_t type,
                                     uint8_t* choice);
  Status(EFIAPI* SwitchToPostTextScreen)();
  Status(EFIAPI* SetPostCursor)(size_t column, size_t row);
  Status(EFIAPI* GetPostCursor)(size_t* column, size_t* row);
  Status(EFIAPI* StartProgressBar)(size_t x, size_t y, size_t width, size_t height, size_t steps);
  Status(EFIAPI* StepProgressBar)();
  uint32_t(EFIAPI* GetBootPhase)();
  Status(EFIAPI* ShowTimedInfoBox)(const char16_t* title, const char16_t* message, size_t seconds,
                                   efi::Event* timer);
  Status(EFIAPI* SetPostAttribute)(uint8_t attribute);
  Status(EFIAPI* ShowSelectionPopup)(efi::HiiHandle package, uint16_t title_id, uint16_t help_id,
                                     SelectionListItem* items, uint16_t count, uint16_t* selection);
  Status(EFIAPI* ShowCustomMessageBox)(const char16_t* title, const char16_t* message,
                                       const char16_t* legend, uint32_t style, uint8_t type,
                                       const uint16_t* button_ids, uint16_t button_count,
                                       const KeyEntry* keys, uint16_t key_count, uint8_t* choice,
                                       KeyEntry* pressed_key);
  Status(EFIAPI* ShowProgressBox)(ProgressBoxAction action, const char16_t* title,
                                  const char16_t* message, const char16_t* legend, size_t percent,
                                  void** box, KeyEntry* pressed_key);
  Status(EFIAPI* GetPostAttribute)(uint8_t* attribute);
  Status(EFIAPI* ShowPostMenu)(efi::HiiHandle package, uint16_t title_id, const PostMenuItem* items,
                               uint16_t count, PostMenuFilter filter);
};
static_assert(sizeof(BootScreenServicesProtocol) == 18 * sizeof(void*));
