#include "engine/textui/controls/date_time_handlers.h"

#include "platform/singleton.h"

namespace textui {
namespace {

struct DateTimeHandlers {
  bool installed = false;
};

}  // namespace

void InstallDateTimeHandlers() { Singleton<DateTimeHandlers>().installed = true; }

bool DateTimeHandlersInstalled() { return Singleton<DateTimeHandlers>().installed; }

}  // namespace textui
