#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ifr/forms_package.h"
#include "engine/core/model/page.h"
#include "platform/text.h"

namespace engine {

// A forms package and the handle that published it.
struct Formset {
  efi::HiiHandle handle = nullptr;
  Ref<FormsPackage> package;
  bool parsed = false;      // Its pages are there, as far as it has any.
  bool is_dynamic = false;  // DynamicPageCount counts it.
};

// What the parser needs of its surroundings. It calls no firmware service itself, so that the
// build can run it on the host.
struct ParseContext {
  // Empty when there is no such string.
  std::function<Text(efi::HiiHandle, StringId)> get_string = [](efi::HiiHandle, StringId) {
    return Text();
  };
  std::function<Text(efi::HiiHandle)> get_device_path = [](efi::HiiHandle) { return Text(); };
  // A limit was passed; parsing goes on.
  std::function<void(TextView)> warn = [](TextView) {};
  // The formset is one of the setup data's, whose first form is an ordinary page.
  std::function<bool(const Guid&)> is_static = [](const Guid&) { return false; };

  PageIndex host_page = kRootPage;
  bool in_send_form = false;
  std::optional<Guid> send_form_formset;

  // Absent pages of the formset's last version, which forms with the same ids take over.
  std::vector<PageIndex> placeholders;
};

}  // namespace engine
