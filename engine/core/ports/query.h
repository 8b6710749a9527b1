#pragma once

#include "platform/string_id.h"

namespace engine {

// A question put to the user, as two strings of the engine's own package.
struct Query {
  StringId title;
  StringId message;
};

}  // namespace engine
