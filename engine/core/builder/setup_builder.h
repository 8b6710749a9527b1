#pragma once

// Fills the engine's setup data, Model(), from the firmware's prebuilt tables and from the HII
// database, and keeps it in step with the drivers' formsets while setup runs.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/model/page.h"
#include "engine/core/variables/variable_index.h"
#include "platform/bytes.h"
#include "platform/efi/hii.h"
#include "platform/efi/types.h"
#include "platform/status.h"

namespace engine {

// Reads the setup data section of the driver's own firmware file and indexes it. NotFound when the
// file has none.
Status LoadSetupData(efi::Handle image);
// Takes the section's contents after the subtype GUID. VolumeCorrupted when they are damaged.
Status IndexSetupData(Bytes image);

// Everything that entering setup needs: pages, form-open callbacks, default caches, variable cache
// and retrieve callbacks.
Status PrepareSetupData();

// Builds the pages of every installed formset, or of those that SendForm asked for.
Status BuildDynamicPages();
// Returns to the prebuilt tables. Every Page, Control and VariableRecord pointer dies.
void FreeDynamicPages();
// Stops the refresh groups' notifications, ahead of FreeDynamicPages.
void CloseRefreshEvents();
// From the loop, once a pass: tells the screens what the refresh groups' notifications recorded
// since the last pass (GraphicalSetupPort::OnControlRefreshed, then the action requests).
void DeliverRefreshNotices();
// At notify level: an action request that a driver's callback returned, for DeliverRefreshNotices.
void HoldActionRequest(efi::BrowserActionRequest request);

// Whether the variable is one that the firmware was built with, rather than one that a driver's
// formset brought in later.
bool IsPrebuiltVariable(VariableIndex index);

struct PageChanges {
  std::vector<PageIndex> removed;  // Absent now.
  std::vector<PageIndex> built;    // New, or the same form with new controls.

  bool empty() const { return removed.empty() && built.empty(); }
};

// Whether a formset has been installed, updated or removed since the pages were built.
bool HasPackageChanges();
// Brings pages, caches and DynamicPageCount up to date. Cheap when nothing changed; does nothing
// while a driver is being called.
PageChanges ApplyPackageChanges();
void DropPackageChanges();

// Where the views put the pages that drivers bring. They hear of changes through
// GraphicalSetupPort.
class PageViews {
 public:
  // The parent of drivers' root pages that are parsed from now on.
  PageIndex host_page() const { return host_page_; }
  // A reference on the page leads to a driver's formset, whose pages come under it from now on.
  void HostDriverPagesUnder(PageIndex page) { host_page_ = page; }
  // No view holds the pages any more: they come under the root page.
  void HostDriverPagesAtRoot() { host_page_ = kRootPage; }

 private:
  PageIndex host_page_ = kRootPage;
};

PageViews& Views();

// The help string of the formset that a handle published.
StringId GetFormsetHelp(efi::HiiHandle handle);

}  // namespace engine
