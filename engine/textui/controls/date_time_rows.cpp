#include "engine/textui/controls/date_time_rows.h"

#include "platform/singleton.h"

namespace textui {
namespace {

struct DateTimeRows {
  bool left_to_graphical_setup = false;
};

DateTimeRows& Rows() { return Singleton<DateTimeRows>(); }

}  // namespace

void LeaveDateTimeRowsToGraphicalSetup() { Rows().left_to_graphical_setup = true; }

bool GraphicalSetupHasDateTimeRows() { return Rows().left_to_graphical_setup; }

}  // namespace textui
