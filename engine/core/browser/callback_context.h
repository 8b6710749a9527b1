#pragma once

#include <optional>

#include "engine/core/input/action_kind.h"
#include "engine/core/variables/variable_index.h"
#include "platform/efi/hii.h"

namespace engine {

// The formset and the variable on whose behalf a driver is being called.
struct FormContext {
  efi::HiiHandle formset = nullptr;
  std::optional<VariableIndex> variable;
  // The plus or minus key that committed a typed value; the setup services tell the driver.
  ActionKind step_key = ActionKind::None;
};

// Held for as long as a driver's code runs on the engine's behalf. Only then does BrowserCallback
// serve the cached variables, and pending package changes wait until the outermost scope ends.
class CallbackScope {
 public:
  // Keeps the form context of the enclosing scope, if there is one.
  CallbackScope();
  explicit CallbackScope(const FormContext& context);
  CallbackScope(const CallbackScope&) = delete;
  CallbackScope& operator=(const CallbackScope&) = delete;
  ~CallbackScope();

 private:
  std::optional<FormContext> enclosing_;
};

bool IsInCallback();

// The context of the innermost scope; empty outside callbacks.
FormContext CurrentFormContext();

}  // namespace engine
