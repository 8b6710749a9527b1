#include "engine/textui/layout_metrics.h"

#include "engine/textui/screen/console_mode.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/singleton.h"

namespace textui {

namespace {

LayoutMetrics& Kept() { return Singleton<LayoutMetrics>(); }

}  // namespace

const LayoutMetrics& Metrics() { return Kept(); }

void SetLayoutMetrics() {
  constexpr int kLargeValueColumn = 37;

  ShowIfPossible(SetBestTextMode());
  LayoutMetrics& metrics = Kept();
  const bool large = TheTextScreen().columns() == kMaxColumns;
  metrics.value_column = large ? kLargeValueColumn : LayoutMetrics{}.value_column;
  metrics.large_screen |= large;
}

}  // namespace textui
