#include "setup/popups/language_popup.h"

#include <algorithm>

#include "engine/core/strings/languages.h"
#include "engine/core/variables/default_caches.h"
#include "setup/model/value_editor.h"
#include "setup/popups/message_box.h"
#include "setup/screens/screen_stack.h"
#include "setup/theme.h"
#include "strings/setup.h"
#include "ui/runtime/display/screen.h"

namespace setup {
namespace {

constexpr int kListWidth = 200;
constexpr int kBelowButton = 4;

constexpr Style kList{.base = &theme::kListBox,
                      .attributes = {{ui::Attribute::CloseOnClickAway, true}}};

// A layout may have placed the button, so only its view knows where it is.
Box PlaceBelow(const ui::View& button) {
  constexpr Box kScreen = theme::kWholeScreen;
  const int left = button.placement().screen_x() * kScreen.width / ui::ScaleX(kScreen.width);
  const int bottom = (button.placement().screen_y() + button.height()) * kScreen.height /
                     ui::ScaleY(kScreen.height);
  return {std::min(left, kScreen.width - theme::kMargin - kListWidth), bottom + kBelowButton,
          kListWidth};
}

class LanguagePopup : public Screen {
 public:
  explicit LanguagePopup(Box place) : Screen(Kind::Popup, {}) {
    ui::OptionList names;
    for (const engine::Language& language : engine::Languages()) {
      names.entries.push_back(language.name);
    }
    root()
        .Append(kList, place)
        .SetFormat(std::move(names))
        .SetValue(engine::FindLanguage(engine::CurrentLanguage()).value_or(0))
        .OnNumber([this](uint64_t position) { Choose(position); });
  }

 private:
  void Choose(size_t position) {
    const Ref<Screen> keep_alive(this);
    const Status status = ChooseLanguage(position);
    engine::RememberLanguage();
    Close();
    Screens().RefreshAllPageRoots();
    if (IsError(status)) ShowError(strings::ValueRefused);
  }
};

}  // namespace

void OpenLanguagePopup(const PageNode& button) { Open<LanguagePopup>(PlaceBelow(*button.view())); }

}  // namespace setup
