// The engine's pages as the screens see them: tabs, and trees of sub-pages below them.
#pragma once

#include <vector>

#include "engine/core/model/page.h"
#include "platform/text.h"

namespace setup {

// The forms of the board's formset that are treated in a way of their own.
namespace form {
inline constexpr efi::FormId kRoot = 10001;  // Its sub-pages are the tabs.
inline constexpr efi::FormId kFavourites = 10003;
inline constexpr efi::FormId kMain = 10004;
inline constexpr efi::FormId kUnlisted = 10005;
inline constexpr efi::FormId kTuning = 10009;
inline constexpr efi::FormId kMonitor = 10013;
inline constexpr efi::FormId kWideText = 10082;
inline constexpr efi::FormId kGraphicsSlots = 10360;
inline constexpr efi::FormId kMemoryTimings = 10422;
}  // namespace form

bool IsBoardForm(const engine::Page& page, efi::FormId form_id);
bool IsOnBoardForm(const engine::Control& control, efi::FormId form_id);

// Both give null for a page that is absent or is never shown.
const engine::Page* FindPageByFormId(efi::FormId form_id);  // In the board's formset.
const engine::Page* FindPageByKey(engine::PageIndex index);

bool IsTopLevel(const engine::Page& page);
// The top-level pages that are not hidden, in order.
std::vector<engine::PageIndex> ListTabPages();
// From the page's top-level page down to the page itself.
std::vector<engine::PageIndex> ListAncestry(const engine::Page& page);

Text GetPageTitle(engine::PageIndex index);
// The titles, separated by backslashes.
Text BuildPagePathText(std::span<const engine::PageIndex> path);

}  // namespace setup
