#pragma once

#include <cstdint>

namespace engine {

// The colours of the text-mode interface, as halves of a text attribute (backgrounds are already
// in bits 4-6). A value-initialised scheme is the built-in one.
struct ColourScheme {
  uint8_t background = 0x70;
  uint8_t foreground = 0x08;
  uint8_t secondary_background = 0x70;
  uint8_t secondary_foreground = 0x01;
  uint8_t selected_background = 0x70;
  uint8_t selected_foreground = 0x0F;
  uint8_t unselected_background = 0x70;
  uint8_t unselected_foreground = 0x01;
  uint8_t label_background = 0x70;
  uint8_t focused_prompt = 0x0F;
  uint8_t unfocused_prompt = 0x01;
  uint8_t edit_background = 0x10;
  uint8_t edit_foreground = 0x0F;
  uint8_t popup_foreground = 0x0F;
  uint8_t popup_background = 0x10;
};

}  // namespace engine
