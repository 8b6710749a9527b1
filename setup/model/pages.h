// The engine's pages as the screens see them: tabs, and trees of sub-pages below them.
#pragma once

#include <vector>

#include "engine/core/model/page.h"
#include "forms/board_setup_ids.h"
#include "platform/text.h"

namespace setup {

// The forms of the board's formset that are treated in a way of their own.
namespace form {
namespace board_forms = forms::board_setup::form;
inline constexpr efi::FormId kRoot = board_forms::kRoot;  // Its sub-pages are the tabs.
inline constexpr efi::FormId kFavourites = board_forms::kFavorites;
inline constexpr efi::FormId kMain = board_forms::kMain;
inline constexpr efi::FormId kUnlisted = 10005;  // Not among the reference board's forms.
inline constexpr efi::FormId kTuning = board_forms::kTuning;
inline constexpr efi::FormId kMonitor = board_forms::kMonitor;
inline constexpr efi::FormId kWideText = board_forms::kMemoryInformation;
inline constexpr efi::FormId kGraphicsSlots = board_forms::kGraphicsCards;
inline constexpr efi::FormId kMemoryTimings = board_forms::kMemoryTimings;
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
