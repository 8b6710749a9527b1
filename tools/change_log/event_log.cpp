#include "tools/change_log/event_log.h"

#include <algorithm>

#include "platform/format.h"
#include "platform/variables/tool_requests.h"

namespace tools {
namespace {

constexpr VariableId kEventLog{u"BiosEventLog", kBoardToolsGuid};

}  // namespace

Status WriteEventLog(const efi::Time& time, std::span<const Text> changes) {
  Text log = FormatWideString(u"[%02d/%02d/%02d %02d:%02d:%02d]", time.Year, time.Month, time.Day,
                              time.Hour, time.Minute, time.Second);
  log += u'\0';
  for (const Text& change : changes) log.append(change) += u'\0';
  return WriteVariable(kEventLog, kStoredRuntimeVariable, ElementBytes(log));
}

std::vector<Text> ReadEventLog() {
  std::vector<Text> lines;
  const Result<Buffer> log = GetVariableAlloc(kEventLog);
  if (!log) return lines;
  for (Bytes rest = *log; rest.size() >= sizeof(char16_t);) {
    lines.push_back(TextFromField(rest));
    rest = rest.subspan(std::min(rest.size(), (lines.back().size() + 1) * sizeof(char16_t)));
  }
  return lines;
}

}  // namespace tools
