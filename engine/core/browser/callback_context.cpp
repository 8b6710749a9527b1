#include "engine/core/browser/callback_context.h"

#include <utility>

#include "platform/singleton.h"

namespace engine {
namespace {

struct InnermostScope {
  std::optional<FormContext> context;
};

std::optional<FormContext>& Innermost() { return Singleton<InnermostScope>().context; }

}  // namespace

CallbackScope::CallbackScope() : CallbackScope(CurrentFormContext()) {}

CallbackScope::CallbackScope(const FormContext& context)
    : enclosing_(std::exchange(Innermost(), context)) {}

CallbackScope::~CallbackScope() { Innermost() = enclosing_; }

bool IsInCallback() { return Innermost().has_value(); }

FormContext CurrentFormContext() { return Innermost().value_or(FormContext()); }

}  // namespace engine
