#pragma once

#include "engine/core/hooks/hook.h"
#include "engine/core/input/action_kind.h"
#include "engine/core/input/colour_scheme.h"
#include "platform/bytes.h"
#include "platform/protocols/key_code_input.h"
#include "platform/singleton.h"

namespace engine {

class VariableCache;
struct Query;

// The points at which a board adds to or replaces the engine's behaviour. driver/hook_table.cpp
// says which functions run at each.
struct HookPoints {
  // Start-up and POST.
  Hook<void()> engine_start;
  Hook<bool()> sign_on_password;  // Answers whether a password was asked for and accepted.
  Hook<void()> consoles_ready;
  Hook<void()> boot_logo_drawn;
  Hook<void()> after_sign_on;
  Hook<void()> poll_post_keys;  // Also runs from a timer: its functions must not block.
  Hook<void()> post_tab_pressed;

  // The boot flow.
  Hook<void()> boot_flow_start;
  Hook<void()> boot_timeout_pass;
  Hook<void()> before_setup_or_boot_menu;
  Hook<void()> leaving_post;
  Hook<void()> boot_device_popup;
  Hook<void()> boot_popup_choice;
  Hook<void()> before_boot_list_entry;
  Hook<void()> before_legacy_boot;
  Hook<void()> after_legacy_boot;
  Hook<void()> before_boot_image;
  Hook<void()> after_boot_image;

  // Input and text dialogs.
  Hook<ActionKind(KeyRecord key)> key_to_action;
  Hook<ActionKind(MouseRecord mouse)> mouse_to_action;
  Hook<void(ColourScheme& colours)> colour_scheme;
  Hook<void(MutableBytes field)> encode_password;  // In place, over the whole UCS-2 field.
  Hook<void()> key_refused;

  // Setup.
  Hook<void()> default_caches_built;
  Hook<void()> setup_pages_built;
  Hook<void()> graphical_setup_entered;
  Hook<void()> value_changed;
  Hook<void(const VariableCache& defaults, const Query* query)> load_defaults;
  Hook<void()> after_load_defaults;
  Hook<void()> snapshot_applied;
  Hook<void()> after_save;
  Hook<void()> after_discard;
  Hook<void()> before_setup_reset;
};

inline HookPoints& Hooks() { return Singleton<HookPoints>(); }

}  // namespace engine
