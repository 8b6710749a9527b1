/*
 * Joins the time stamp and the changes into one variable, each ended by a zero, and splits them at
 * those zeros again.
 */
#include "tools/change_log/event_log.h"

#include <algorithm>

#include "platform/variables/tool_requests.h"
#include "tools/change_log/setting_texts.h"

namespace tools {
namespace {

constexpr VariableId kEventLog{u"BiosEventLog", kBoardToolsGuid};

}  // namespace

Status WriteEventLog(const efi::Time& time, std::span<const Text> changes) {
  Text log = FormatTimeStamp(time);
  log += u'\0';
  for (const Text& change : changes) log.append(change) += u'\0';
  return WriteVariable(kEventLog, kStoredRuntimeVariable, ElementBytes(log));
}

std::vector<Text> ReadEventLog() {
  std::vector<Text> lines;
  const Result<Buffer> log = ReadVariableAlloc(kEventLog);
  if (!log) return lines;
  for (Bytes rest = *log; rest.size() >= sizeof(char16_t);) {
    lines.push_back(TextFromField(rest));
    // Steps over the text and its zero: "ab" takes (2 + 1) * 2 = 6 bytes. The minimum stops at the
    // end when the last zero is absent.
    rest = rest.subspan(std::min(rest.size(), (lines.back().size() + 1) * sizeof(char16_t)));
  }
  return lines;
}

}  // namespace tools
