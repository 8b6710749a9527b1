#include "net/download/update_index.h"

#include "net/ascii.h"
#include "net/debug_print.h"

namespace net {
namespace {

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

void GetReleaseDate(std::string_view date, IndexRecord& record) {
  constexpr uint64_t kFirstYear = 2000;
  record.day = NumberIn(TakeUntil(date, '/'));
  record.month = NumberIn(TakeUntil(date, '/'));
  record.year = static_cast<uint8_t>(NumberIn(date) - kFirstYear);
  NetDebugPrint("Day=%d    Month=%d    Year=%d\n", record.day, record.month, record.year);
}

// The folder before the last separator, without it, and the file name after it.
void SplitRomPath(std::string_view value, char separator, Text& path, Text& name) {
  const size_t last = value.rfind(separator);
  path = Widen(value.substr(0, last));
  name = Widen(value.substr(last + 1));
}

bool GetPath(std::string_view line, IndexRecord& record) {
  const char separator = line.find('\\') != line.npos ? '\\' : '/';
  const size_t first = line.find(separator);
  if (first == line.npos) {
    NetDebugPrint("GetPath: can't find symbol\n");
    return false;
  }
  if (line.ends_with(separator) || line.size() > kLongestPath) return false;
  SplitRomPath(line.substr(first), separator, record.folder, record.name);
  NetDebugPrint("Rom path is %s\n", record.folder);
  NetDebugPrint("Rom name is %s\n", record.name);
  return true;
}

std::optional<IndexRecord> ReadGroup(std::string_view version, std::string_view group) {
  IndexRecord record{.version = NumberIn(version)};
  NetDebugPrint("Version=%04d\n", record.version);
  const std::optional<std::string_view> date = TakeValue(group, "<release-date>");
  if (!date) return std::nullopt;
  GetReleaseDate(*date, record);
  const std::optional<std::string_view> path = TakeValue(group, "<path>");
  if (!path || !GetPath(*path, record)) return std::nullopt;
  return record;
}

void Consider(IndexRecord record, UpdateIndex& index) {
  IndexRecord& newest = index.newest;
  if (index.group_count++ == 0) {
    newest = std::move(record);
  } else if (record.version > newest.version) {
    newest.version = record.version;
    newest.folder = std::move(record.folder);
    newest.name = std::move(record.name);
    NetDebugPrint("Now version is :%04d\n", newest.version);
  }
}

}  // namespace

UpdateIndex ReadUpdateIndex(std::string_view text) {
  NetDebugPrint("%aUpdate index\n%a", kLogRule, kLogRule);
  UpdateIndex index;
  NetDebugPrint("Index version before reading = %04d\n", index.newest.version);
  for (size_t seen = 0; seen < kMostIndexGroups; ++seen) {
    const std::optional<std::string_view> version = TakeValue(text, kVersionTag);
    if (!version) break;
    const std::string_view group = text.substr(0, text.find(kVersionTag));
    if (std::optional<IndexRecord> record = ReadGroup(*version, group)) {
      Consider(std::move(*record), index);
    }
  }
  return index;
}

}  // namespace net
