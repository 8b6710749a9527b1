#include "engine/core/engine_state.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/textui/dialogs/message_boxes.h"
#include "engine/textui/dialogs/post_menu.h"
#include "engine/textui/dialogs/progress_box.h"
#include "engine/textui/dialogs/selection_popup.h"
#include "engine/textui/screen/text_layout.h"
#include "engine/textui/screen/text_screen.h"
#include "platform/format.h"
#include "tests/host/engine_textui/text_ui_fixture.h"

namespace textui {
namespace {

class DialogTest : public TextUiTest {
 protected:
  DialogTest() {
    TheTextScreen().DrawText(30, 15, u"what was on the screen before the dialog", 0x0E);
    TheTextScreen().MarkAllRowsChanged();
    TheTextScreen().FlushScreenRows();
    beneath_ = console().cells();
  }

  bool ScreenIsAsBefore() { return console().cells() == beneath_; }

  void Open(std::function<void()> dialog) {
    Start(std::move(dialog));
    RunFor(Milliseconds(200));
  }

  void OpenBox(MessageBoxRequest request) {
    Open([this, request] { answer_ = RunMessageBox(request).value_or({}); });
  }

  void OpenSelection(uint16_t legend = 0) {
    Open([this, legend] {
      status_ = RunSelectionPopup(nullptr, AddString(u"Choose"), legend, items_, selected_);
    });
  }

  std::vector<fake::TextConsole::Cell> beneath_;
  MessageBoxAnswer answer_;
  Status status_ = Status::NotReady;
  std::vector<SelectionListItem> items_;
  uint16_t selected_ = 0;
};

TEST_F(DialogTest, ChoiceBox) {
  uint8_t choice = kNoChoice;
  const auto ask = [&] {
    choice = *ShowChoiceBox(u"WARNING", u"Clear Old Password. Continue?", MessageBoxButtons::YesNo);
  };
  Open(ask);
  EXPECT_EQ(Picture(33, 12, 33, 7), R"(
┌─────────── WARNING ───────────┐
│                               │
│ Clear Old Password. Continue? │
│                               │
├───────────────────────────────┤
│        Yes        No          │
└───────────────────────────────┘
)");
  EXPECT_EQ(AttributeAt(33, 12), 0x1F);
  EXPECT_EQ(AttributeAt(42, 17), 0x0F);
  EXPECT_EQ(AttributeAt(67, 19), 0x00);

  console().writes.clear();
  Press(Key::Right);
  EXPECT_EQ(AttributeAt(53, 17), 0x0F);
  for (const auto& write : console().writes) EXPECT_EQ(write.row, 17u);
  Press(Key::Enter);
  EXPECT_EQ(choice, 1);

  Open(ask);
  Press(Key::Enter);
  EXPECT_EQ(choice, 0);
  Open(ask);
  Press(Key::Escape);
  EXPECT_EQ(choice, 1);
}

TEST_F(DialogTest, CustomBox) {
  const uint16_t ids[5] = {AddString(u"One"), AddString(u"Two"), AddString(u"Three")};
  const KeyEntry closing[] = {{efi::ScanCode::F10}};
  MessageBoxRequest request = {u"Title", u"Pick one of the buttons", {},
                               0x1005,   MessageBoxButtons::Custom,  std::span(ids, 3),
                               closing};
  OpenBox(request);
  EXPECT_FALSE(console().Shows(u"what"));
  EXPECT_EQ(AttributeAt(40, 13), 0x4F);
  const auto first_showing = console().cells();
  Press(Key::Right, Key::Right, Key::Right, Key::Enter);
  EXPECT_EQ(answer_.choice, 2);

  OpenBox(request);
  EXPECT_TRUE(console().cells() == first_showing);
  Press(Key::F10);
  EXPECT_EQ(answer_.closing_key.value_or(KeyEntry{}).scan_code, efi::ScanCode::F10);
  EXPECT_EQ(answer_.choice, std::nullopt);

  request.button_ids = ids;
  EXPECT_EQ(RunMessageBox(request).status(), Status::Unsupported);
  request.button_ids = {};
  EXPECT_EQ(RunMessageBox(request).status(), Status::InvalidParameter);
  EXPECT_EQ(ShowChoiceBox(u"", u"", MessageBoxType::FromByte(0x14)).status(),
            Status::InvalidParameter);
}

TEST_F(DialogTest, AnOverlongBoxKeepsItsOnlyButtonInSight) {
  const Text message = Repeated(u'x', 3000);
  OpenBox({u"Title", message, {}, 0, MessageBoxType::FromByte(9)});
  EXPECT_TRUE(console().Shows(u" Title "));
  EXPECT_TRUE(console().Shows(u"Ok"));
  Press(Key::Right, Key::Enter);
  EXPECT_EQ(answer_.choice, 0);
}

TEST_F(DialogTest, ABoxWithoutButtonsTakesAnyKeyEvenFromANotifyFunction) {
  engine::TheEngineState().EnterPhase(engine::BootPhase::GraphicalSetup);
  Open([] {
    const TplGuard raised(efi::Tpl::Callback);
    std::ignore = RunMessageBox({u"Title", u"Message", u"Press a key"});
  });
  EXPECT_TRUE(console().Shows(u"─ Press a key ─"));
  Press(u'x');
  EXPECT_FALSE(IsRunning());
  EXPECT_TRUE(ScreenIsAsBefore());
}

TEST_F(DialogTest, ProgressBox) {
  void* box = nullptr;
  KeyEntry key;
  const auto update = [&](uint64_t percentage, const char16_t* message) {
    return RunProgressBox(ProgressBoxAction::Update, nullptr, message, nullptr, percentage, &box,
                          &key);
  };
  IgnoreStatus(RunProgressBox(ProgressBoxAction::Create, u"Busy", Repeated(u'm', 41).c_str(),
                              u"Hint", 0, &box, nullptr),
               "the test judges the step by what follows");
  IgnoreStatus(update(50, nullptr), "the test judges the step by what follows");
  EXPECT_TRUE(console().Shows(u"─50%─"));
  EXPECT_EQ(Count(u'█', 0x13), 17u);

  const size_t strings = hii().StringCount();
  keyboard().Push(Key::Escape);
  IgnoreStatus(update(150, u"Almost done"), "the test judges the step by what follows");
  EXPECT_TRUE(console().Shows(u"─100%─") && console().Shows(u" Almost done ") &&
              console().Shows(u" Hint "));
  EXPECT_EQ(Count(u'█', 0x13), 43u);
  IgnoreStatus(update(100, nullptr), "the test judges the step by what follows");
  EXPECT_EQ(key.scan_code, efi::ScanCode::Escape) << "an update without a key reports none";
  EXPECT_EQ(hii().StringCount(), strings);

  EXPECT_EQ(RunProgressBox(ProgressBoxAction::Close, {}, {}, {}, 0, &box, nullptr),
            Status::Success);
  EXPECT_EQ(update(0, nullptr), Status::Unsupported);
}

TEST_F(DialogTest, ASecondTimedBoxGetsItsOwnTime) {
  ASSERT_TRUE(RunTimedInfoBox(u"Note", u"The first and wider message", 3));
  RunFor(Seconds(2));
  ASSERT_TRUE(RunTimedInfoBox(u"Note", u"Second", 3));
  RunFor(Milliseconds(2900));
  EXPECT_TRUE(console().Shows(u"Second"));
  RunFor(Milliseconds(200));
  EXPECT_TRUE(ScreenIsAsBefore()) << console().Dump();
}

TEST_F(DialogTest, ATimedBoxLeavesTheDisplayToWhoeverHasTakenIt) {
  const std::function<void()> takeovers[] = {
      [] { TheTextScreen().ClearTextScreen(); },
      [] { engine::TheEngineState().EnterPhase(engine::BootPhase::GraphicalSetup); }};
  for (const auto& take_over : takeovers) {
    ASSERT_TRUE(RunTimedInfoBox(u"Note", u"Message", 3));
    take_over();
    console().writes.clear();
    RunFor(Seconds(4));
    EXPECT_TRUE(console().writes.empty());
  }
}

TEST_F(DialogTest, SelectionPopupScrollsAndAnswersInTheCallersTerms) {
  items_.push_back({SelectionListItem::kKeyOnlyId});
  for (int n = 1; n <= 20; ++n) items_.push_back({AddString(FormatWideString(u"Item %d", n))});
  items_[2].string_id = SelectionListItem::kSeparatorId;
  items_[3].state = items_[20].state = SelectionItemState::Disabled;
  items_[19].string_id = items_[4].string_id;

  selected_ = 500;
  OpenSelection(AddString(u"a\nb\nc\nd"));
  EXPECT_EQ(Picture(41, 2, 18, 6) + Picture(41, 23, 18, 7), R"(
┌────────────────┐
│     Choose     │
│────────────────│
│ Item 1        ▲│
├───────────────█│
│ Item 3        █│

│ Item 4        ▼│
│────────────────│
│       a        │
│       b        │
│       c        │
│       d        │
└────────────────┘
)");
  Press(Key::Down, Key::Enter);
  EXPECT_EQ(status_, Status::Success);
  EXPECT_EQ(selected_, 4);
  EXPECT_EQ(items_[0].state, SelectionItemState::KeyOnly);
  EXPECT_TRUE(ScreenIsAsBefore());

  selected_ = 1;
  OpenSelection();
  Press(Key::Up, Key::Enter);
  EXPECT_EQ(selected_, 19);
  OpenSelection();
  Press(Key::Escape);
  EXPECT_EQ(status_, Status::Aborted);

  items_ = {{SelectionListItem::kSeparatorId}, items_[3]};
  EXPECT_EQ(RunSelectionPopup(nullptr, 0, 0, items_, selected_), Status::Unsupported);
}

Status EFIAPI DisableItem(void* items, void*, uint16_t* index, void*) {
  static_cast<SelectionListItem*>(items)[*index].state = SelectionItemState::Disabled;
  return Status::Success;
}

TEST_F(DialogTest, SelectionItemsHaveKeysAndCallbacks) {
  items_ = {{.string_id = AddString(u"Quit"),
             .key = {efi::ScanCode::F10},
             .state = SelectionItemState::NotSelectable},
            {.string_id = AddString(u"Once"), .callback = DisableItem},
            {.string_id = AddString(u"Plain")},
            {.string_id = SelectionListItem::kKeyOnlyId, .key = {.character = u'x'}}};
  items_[1].context = items_.data();

  OpenSelection();
  Press(Key::Enter, Key::Escape);
  EXPECT_TRUE(IsRunning());
  Press(Key::F10);
  EXPECT_EQ(status_, Status::Aborted);
  EXPECT_EQ(selected_, 2) << "the highlight leaves the item that disabled itself";

  OpenSelection();
  Press(u'x');
  EXPECT_EQ(status_, Status::Success);
  EXPECT_EQ(selected_, 3);
}

TEST_F(DialogTest, PostMenu) {
  char16_t code[5] = u"";
  char16_t password[9] = u"";
  const PostMenuItem items[] = {{AddString(u"Code"), 4, CharacterClass::Digits, false, code},
                                {AddString(u"Password"), 8, CharacterClass::Any, true, password}};
  for (Key last : {Key::Escape, Key::Enter}) {
    Open([&] {
      status_ = RunPostMenu(engine::EngineHiiHandle(), AddString(u"Unlock"), items, nullptr);
    });
    Type(u"1a!2345\rxéy");
    EXPECT_EQ(Picture(36, 11, 28, 6), R"(
┌──────────────────────────┐
│          Unlock          │
│──────────────────────────│
│       Code  [1234]       │
│   Password  [**      ]   │
└──────────────────────────┘
)");
    EXPECT_EQ(Text(code) + password, u"");
    Press(last);
    EXPECT_EQ(status_, last.key == Key::Enter.key ? Status::Success : Status::Aborted);
    EXPECT_TRUE(ScreenIsAsBefore());
  }
  EXPECT_EQ(Text(code), u"1234");
  EXPECT_EQ(Text(password), u"xy");
}

uint8_t EFIAPI RefuseRepeats(uint16_t, char16_t character, const char16_t* text) {
  return TextView(text).find(character) == TextView::npos;
}

TEST_F(DialogTest, APostMenuFieldAsksItsFilter) {
  char16_t value[9] = u"a";
  const PostMenuItem items[] = {{AddString(u"Code"), 8, CharacterClass::Filtered, false, value}};
  Open([&] {
    IgnoreStatus(RunPostMenu(engine::EngineHiiHandle(), AddString(u"Title"), items, RefuseRepeats),
                 "the test judges the step by what follows");
  });
  Type(u"a!!b\bc\r");
  EXPECT_EQ(Text(value), u"a!c");
}

}  // namespace
}  // namespace textui
