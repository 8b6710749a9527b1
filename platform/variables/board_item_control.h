#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"

// The switches with which a system builder hides or offers parts of the user interface. A
// non-zero byte turns its switch on.
struct BoardItemControl {
  static constexpr const char16_t* kName = u"SIBoardItemControl";
  static constexpr Guid kGuid{"0024FD50-3BC1-436C-BDDD-2C92515C1285"};

  uint8_t reserved0;
  uint8_t boot_menu_key;
  uint8_t reserved2[5];
  uint8_t show_post_prompt;
  uint8_t reserved8;
  uint8_t hide_logo;
  uint8_t reserved10[11];
  uint8_t drive_master_password;
  uint8_t reserved22[2];
  uint8_t internet_update;
  uint8_t reserved25[4];
};

static_assert(sizeof(BoardItemControl) == 29);
static_assert(offsetof(BoardItemControl, show_post_prompt) == 7);
static_assert(offsetof(BoardItemControl, hide_logo) == 9);
static_assert(offsetof(BoardItemControl, drive_master_password) == 21);
static_assert(offsetof(BoardItemControl, internet_update) == 24);
