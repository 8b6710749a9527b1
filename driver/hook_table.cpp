#include "driver/hook_table.h"

#include "engine/core/hooks/hooks.h"
#include "engine/core/saving/save.h"
#include "engine/core/services/setup_services.h"
#include "engine/textui/controls/date_time_handlers.h"
#include "engine/textui/input/key_actions.h"

namespace driver {
namespace {

// The functions of a point run in the order in which they stand here.

void AssignPostHooks(engine::HookPoints& hooks) {
  hooks.engine_start.Assign({});

  hooks.boot_logo_drawn.Assign({});

  hooks.after_sign_on.Assign({});

  hooks.post_tab_pressed.Assign({});
}

void AssignBootHooks(engine::HookPoints& hooks) {
  hooks.boot_flow_start.Assign({});

  hooks.boot_timeout_pass.Assign({});

  hooks.leaving_post.Assign({});

  hooks.before_boot_list_entry.Assign({});
}

void AssignInputHooks(engine::HookPoints& hooks) {
  hooks.key_to_action.Assign({textui::GetKeyActionCode});
  hooks.mouse_to_action.Assign({textui::GetMouseActionCode});
  hooks.key_refused.Assign({});
}

void AssignSetupHooks(engine::HookPoints& hooks) {
  hooks.default_caches_built.Assign({});

  hooks.setup_pages_built.Assign({textui::InstallDateTimeHandlers});

  hooks.graphical_setup_entered.Assign({engine::InstallSetupServices});

  hooks.value_changed.Assign({});

  hooks.load_defaults.Assign({engine::LoadDefaultValues});

  hooks.snapshot_applied.Assign({});
}

}  // namespace

void InstallHookTable() {
  engine::HookPoints& hooks = engine::Hooks();
  AssignPostHooks(hooks);
  AssignBootHooks(hooks);
  AssignInputHooks(hooks);
  AssignSetupHooks(hooks);
}

}  // namespace driver
