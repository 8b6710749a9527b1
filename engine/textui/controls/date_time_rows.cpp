#include "engine/textui/controls/date_time_rows.h"

#include "platform/singleton.h"

namespace textui {
namespace {

struct DateTimeRows {
  bool left_to_graphical_setup = false;
};

}  // namespace

void LeaveDateTimeRowsToGraphicalSetup() {
  Singleton<DateTimeRows>().left_to_graphical_setup = true;
}

bool GraphicalSetupHasDateTimeRows() { return Singleton<DateTimeRows>().left_to_graphical_setup; }

}  // namespace textui
