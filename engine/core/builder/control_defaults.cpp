#include "engine/core/builder/control_defaults.h"

#include "engine/core/conditions/conditions.h"
#include "engine/core/engine_state.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/variables/current_values.h"
#include "engine/core/variables/default_caches.h"

namespace engine {
namespace {

// A default that an expression gives for this store also becomes the standard default.
constexpr uint16_t kRememberedDefaultId = 1;

Status StoreDefault(const Control& control, Bytes value) {
  if (control.reset_required) TheEngineState().RequestReset();
  return SetVariableValue(control.variable, control.offset, value);
}

Status ApplyDefault(const Control& control, uint16_t default_id) {
  if (control.default_is_expression) {
    ASSIGN_OR_RETURN(const ByteVector value, EvaluateDefaultExpression(control));
    if (default_id == kRememberedDefaultId) {
      CacheIfListed(StandardDefaults().Write(control.variable, control.offset, value));
    }
    return StoreDefault(control, value);
  }
  for (const ExtraDefault& extra : control.extra_defaults) {
    if (extra.default_id != default_id) continue;
    RETURN_IF_ERROR(StoreDefault(control, extra.value));
  }
  return Status::Success;
}

}  // namespace

Status ApplyControlDefaultsById(const Control& button, uint16_t default_id) {
  const Page* page = FindPage(button.page);
  if (!page || !page->IsPresent()) return Status::Unsupported;
  Status first_failure = Status::Success;
  for (const Control* control : page->controls) {
    const Status status =
        control->HasStorage() ? ApplyDefault(*control, default_id) : Status::Success;
    if (!IsError(first_failure)) first_failure = status;
  }
  return first_failure;
}

}  // namespace engine
