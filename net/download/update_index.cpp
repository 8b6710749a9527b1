#include "net/download/update_index.h"

#include "net/ascii.h"
#include "net/debug_print.h"

namespace net {
namespace {

constexpr int kMostGroups = 20;
constexpr size_t kLongestPath = 1024;
constexpr std::string_view kVersionTag = "<version>";
constexpr std::string_view kLogRule = "==============================================\n";

// The rest of the tag's line. `text` then begins right after the tag.
std::optional<std::string_view> TakeValue(std::string_view& text, std::string_view tag) {
  const size_t start = text.find(tag);
  if (start == text.npos) {
    NetDebugPrint("can't find %a\n", tag);
    return std::nullopt;
  }
  text.remove_prefix(start + tag.size());
  std::string_view value = text.substr(0, text.find('\n'));
  SkipAny(value, " \t");
  if (value.ends_with('\r')) value.remove_suffix(1);
  return value;
}

uint64_t NumberIn(std::string_view text) { return TakeDecimal(text).value_or(0); }

void GetReleaseDate(std::string_view date, IdexData& record) {
  constexpr uint64_t kFirstYear = 2000;
  record.Day = NumberIn(TakeUntil(date, '/'));
  record.Month = NumberIn(TakeUntil(date, '/'));
  record.Year = static_cast<uint8_t>(NumberIn(date) - kFirstYear);
  NetDebugPrint("Day=%d    Month=%d    Year=%d\n", record.Day, record.Month, record.Year);
}

// The folder before the last separator, without it, and the file name after it.
void SplitRomPath(std::string_view value, char separator, Text& path, Text& name) {
  const size_t last = value.rfind(separator);
  path = Widen(value.substr(0, last));
  name = Widen(value.substr(last + 1));
}

bool GetPath(std::string_view line, IdexData& record) {
  const char separator = line.find('\\') != line.npos ? '\\' : '/';
  const size_t first = line.find(separator);
  if (first == line.npos) {
    NetDebugPrint("GetPath: can't find symbol\n");
    return false;
  }
  if (line.ends_with(separator) || line.size() > kLongestPath) return false;
  SplitRomPath(line.substr(first), separator, record.ROMPath, record.Name);
  NetDebugPrint("Rom path is %s\n", record.ROMPath);
  NetDebugPrint("Rom name is %s\n", record.Name);
  return true;
}

std::optional<IdexData> ReadGroup(std::string_view version, std::string_view group) {
  IdexData record{.Version = NumberIn(version)};
  NetDebugPrint("Version=%04d\n", record.Version);
  const std::optional<std::string_view> date = TakeValue(group, "<release-date>");
  if (!date) return std::nullopt;
  GetReleaseDate(*date, record);
  const std::optional<std::string_view> path = TakeValue(group, "<path>");
  if (!path || !GetPath(*path, record)) return std::nullopt;
  return record;
}

void Consider(IdexData record, UpdateIndex& index) {
  IdexData& newest = index.newest;
  if (index.group_count++ == 0) {
    newest = std::move(record);
  } else if (record.Version > newest.Version) {
    newest.Version = record.Version;
    newest.ROMPath = std::move(record.ROMPath);
    newest.Name = std::move(record.Name);
    NetDebugPrint("Now version is :%04d\n", newest.Version);
  }
}

}  // namespace

UpdateIndex AnalyzeIdx(std::string_view text) {
  NetDebugPrint("%aAnalyzeIdx\n%a", kLogRule, kLogRule);
  UpdateIndex index;
  NetDebugPrint("(**Dataptr).Version :%04d\n", index.newest.Version);
  for (int seen = 0; seen < kMostGroups; ++seen) {
    const std::optional<std::string_view> version = TakeValue(text, kVersionTag);
    if (!version) break;
    const std::string_view group = text.substr(0, text.find(kVersionTag));
    if (std::optional<IdexData> record = ReadGroup(*version, group)) {
      Consider(std::move(*record), index);
    }
  }
  return index;
}

}  // namespace net
