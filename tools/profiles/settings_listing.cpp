#include "tools/profiles/settings_listing.h"

#include <algorithm>

#include "engine/core/model/setup_data.h"
#include "engine/core/variables/current_values.h"
#include "platform/format.h"
#include "platform/services.h"
#include "platform/variables/secure_boot_setup.h"
#include "tools/change_log/setting_texts.h"

namespace tools {
namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;

// Beside those that the change log leaves out.
constexpr efi::FormId kUnlistedForms[] = {0x272A, 0x272B, 0x2911};

bool IsListed(const engine::Page& page) {
  return MayDescribe(page) && !page.dynamic && page.id.formset == kBoardFormsetGuid &&
         std::count(std::begin(kUnlistedForms), std::end(kUnlistedForms), page.form_id) == 0;
}

}  // namespace

Text WriteSettingsText() {
  Text lines;
  for (const engine::Page& page : engine::Model().pages()) {
    if (!IsListed(page)) continue;
    for (const engine::Control* control : page.controls) {
      if (!MayDescribe(*control)) continue;
      const Text value = DescribeValue(*control, ValueIn(engine::CurrentValues(), *control));
      lines += FormatWideString(u"%s [%s]\r\n", DescribePrompt(*control), value);
    }
  }
  if (lines.empty()) return {};
  return kByteOrderMark + FormatTimeStamp(CurrentTime().value_or({})) + u"\r\n" + lines;
}

}  // namespace tools
