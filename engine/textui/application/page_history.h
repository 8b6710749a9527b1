#pragma once

#include <optional>
#include <vector>

#include "engine/core/model/page.h"

namespace textui {

// The way by which the user reached the current page, so that Esc can lead back from pages that
// have no parent, or several ways in. Pages are remembered by form, since indexes are reused.
class PageHistory {
 public:
  // Returning to a page on the way forgets everything after it.
  void RecordPageVisit(const engine::Page& page);

  // The page from which this one was reached, if it is still present.
  std::optional<engine::PageIndex> FindPageInHistory(const engine::Page& page) const;

  void Clear() { visits_.clear(); }

 private:
  struct Visit {
    explicit Visit(const engine::Page& page) : handle(page.handle), form_id(page.form_id) {}
    bool operator==(const Visit&) const = default;

    efi::HiiHandle handle;
    efi::FormId form_id;
  };

  std::vector<Visit> visits_;
};

}  // namespace textui
