#include "setup/model/pages.h"

#include <algorithm>

#include "engine/boot/boot_state.h"
#include "engine/core/model/control.h"
#include "engine/core/model/setup_data.h"
#include "engine/core/strings/hii_strings.h"
#include "platform/variables/secure_boot_setup.h"

namespace setup {
namespace {

using engine::Page;
using engine::PageIndex;

// The first form of this formset is for a boot flow to open, not for browsing.
constexpr Guid kBootFlowFormset{"80E1202E-2697-4264-9CC9-80762C3E5863"};
constexpr efi::FormId kBootFlowForm = 1;

bool IsShown(const Page& page) {
  if (!page.IsPresent() || page.index == engine::kRootPage) return false;
  if (IsBoardForm(page, form::kRoot) || IsBoardForm(page, form::kUnlisted)) return false;
  const bool for_boot_flow = page.id.formset == kBootFlowFormset && page.form_id == kBootFlowForm;
  return !for_boot_flow || boot::TheBootState().start_page != 0;
}

}  // namespace

bool IsBoardForm(const Page& page, efi::FormId form_id) {
  return page.form_id == form_id && page.id.formset == kBoardFormsetGuid;
}

bool IsOnBoardForm(const engine::Control& control, efi::FormId form_id) {
  const Page* page = engine::FindPage(control.page);
  return page && IsBoardForm(*page, form_id);
}

const Page* FindPageByFormId(efi::FormId form_id) {
  const Page* page = engine::Model().FindPageInFormset(kBoardFormsetGuid, form_id);
  return page && IsShown(*page) ? page : nullptr;
}

const Page* FindPageByKey(PageIndex index) {
  const Page* page = engine::FindPage(index);
  return page && IsShown(*page) ? page : nullptr;
}

bool IsTopLevel(const Page& page) {
  const Page* parent = engine::FindPage(page.parent);
  return page.parent == engine::kRootPage || (parent && IsBoardForm(*parent, form::kRoot));
}

std::vector<PageIndex> ListTabPages() {
  std::vector<PageIndex> tabs;
  for (const Page& page : engine::Model().pages()) {
    if (IsShown(page) && IsTopLevel(page) && !page.hidden) tabs.push_back(page.index);
  }
  return tabs;
}

std::vector<PageIndex> ListAncestry(const Page& page) {
  std::vector<PageIndex> path;
  // Forms that refer to each other can make the parents a circle.
  for (const Page* next = &page; next && std::count(path.begin(), path.end(), next->index) == 0;
       next = FindPageByKey(next->parent)) {
    path.insert(path.begin(), next->index);
  }
  return path;
}

Text GetPageTitle(PageIndex index) {
  const Page* page = FindPageByKey(index);
  return page ? engine::GetText(page->handle, page->title) : Text();
}

Text BuildPagePathText(std::span<const PageIndex> path) {
  Text text;
  for (const PageIndex index : path) {
    if (!text.empty()) text += u'\\';
    text += GetPageTitle(index);
  }
  return text;
}

}  // namespace setup
