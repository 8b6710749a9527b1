#include "engine/textui/controls/date_time_handlers.h"

#include "platform/singleton.h"

namespace textui {
namespace {

struct DateTimeHandlers {
  bool installed = false;
};

DateTimeHandlers& Handlers() { return Singleton<DateTimeHandlers>(); }

}  // namespace

void InstallDateTimeHandlers() { Handlers().installed = true; }

bool DateTimeHandlersInstalled() { return Handlers().installed; }

}  // namespace textui
