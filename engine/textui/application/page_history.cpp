#include "engine/textui/application/page_history.h"

#include <algorithm>

#include "engine/core/model/setup_data.h"

namespace textui {

void PageHistory::RecordPageVisit(const engine::Page& page) {
  visits_.erase(std::find(visits_.begin(), visits_.end(), Visit(page)), visits_.end());
  visits_.push_back(Visit(page));
}

std::optional<engine::PageIndex> PageHistory::FindPageInHistory(const engine::Page& page) const {
  const auto visit = std::find(visits_.begin(), visits_.end(), Visit(page));
  if (visit == visits_.begin() || visit == visits_.end()) return std::nullopt;
  for (const engine::Page& candidate : engine::Model().pages()) {
    if (Visit(candidate) == *(visit - 1)) return candidate.index;
  }
  return std::nullopt;
}

}  // namespace textui
