#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/host/ui_runtime/ui_fixture.h"
#include "ui/widgets/item_factory.h"
#include "ui/widgets/setup_item.h"
#include "ui/widgets/theme.h"

namespace ui {

// A desktop on which a test plays the owner of some items.
class ItemTest : public UiFixture {
 protected:
  using Attributes = std::initializer_list<AttributeRecord>;
  using Reports = std::vector<std::string>;

  // What an owner hands to an item with every update.
  struct Payload {
    ValueType type = ValueType::None;
    ItemValue value;
    ItemFormat format;
  };

  // Makes an item and binds it to this test. Controls still need an Update.
  template <typename T>
  T& Make(View& parent, AttributeList style, Attributes attributes = {}) {
    T& item = Create<T>(parent);
    Bind(item, style, attributes);
    return item;
  }
  void Bind(SetupItem& item, AttributeList style, Attributes attributes = {});

  // Does what a screen's full update does, for an item that takes the focus.
  static void Update(SetupItem& item, Payload content, ItemState state = ItemState::Normal);

  // The reports since the last call, such as "Select 20", "Select 02/28/2000 10:20:30" or "Back".
  Reports TakeReports() { return std::exchange(reports_, {}); }

  void Hover(const View& view) { MovePointer(view.bounds().Centre()); }

  // Compares the top left corner of the screen, on a panel and without the cursor.
  void ExpectPicture(const std::string& name, int width, int height);

  static OptionList NumberedOptions(int count);  // "Option 1", "Option 2", ...

  // Runs with every report, after it was noted.
  std::function<void(ChangeEvent&)> on_report_;

 private:
  ItemOwner owner_;
  Reports reports_;
};

}  // namespace ui
