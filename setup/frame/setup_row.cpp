#include "setup/frame/setup_row.h"

#include <algorithm>

#include "art/setup.h"
#include "engine/core/builder/control_defaults.h"
#include "engine/core/callbacks/driver_callbacks.h"
#include "engine/core/ifr/opcode_fields.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/core/values/control_value.h"
#include "engine/core/variables/variable_cache.h"
#include "setup/board/board_info.h"
#include "setup/entry/filtered_pointer.h"
#include "setup/entry/setup_ui.h"
#include "setup/frame/advanced_frame.h"
#include "setup/model/pages.h"
#include "setup/model/special_actions.h"
#include "setup/model/value_editor.h"
#include "setup/popups/message_box.h"
#include "setup/popups/password_popup.h"
#include "setup/theme.h"
#include "strings/setup.h"
#include "ui/runtime/text/ui_fonts.h"
#include "ui/widgets/item_context.h"

namespace setup {
namespace {

using engine::Control;
using engine::ControlKind;
using ui::Alignment;
using ui::Attribute;
using ui::ChangeEvent;
using ui::ChangeKind;
using ui::ItemState;

constexpr int kValueWidth = 310;
constexpr int kPickerWidth = 176;
constexpr int kNarrowPromptWidth = 200;
constexpr int kReadoutWidth = 84;
constexpr int kColumnGap = 10;
constexpr int kTextPadding = 10;  // Above and below a text that wraps, together.
constexpr int kTextRowHeight = 30;
constexpr int kSpacerHeight = 12;

// Seconds between the calls that keep the monitor page and the readouts up to date.
constexpr int kPollSeconds = 3;

constexpr int kSecond = 1000;

constexpr TextView kDividerMarker = u":--:";

constexpr Style kPrompt{.base = &theme::kParagraph,
                        .attributes = {{Attribute::TextVerticalAlignment, Alignment::Centre}}};
constexpr Style kTextPrompt{.base = &kPrompt,
                            .attributes = {{Attribute::TextColour, theme::kDimText}}};
constexpr Style kDivider{.item = ui::ItemType::Divider, .toolkit = theme::kDividerStyle};
constexpr Style kSubtitle{.base = &kPrompt,
                          .attributes = {{Attribute::Font, ui::kBoldFont},
                                         {Attribute::TextSize, 14},
                                         {Attribute::TextColour, theme::kAccent}}};
constexpr Style kReadout{.base = &theme::kBody,
                         .attributes = {{Attribute::TextSize, 13},
                                        {Attribute::TextColour, theme::kDimText},
                                        {Attribute::TextAlignment, Alignment::End}}};
constexpr Style kColumnName{.base = &theme::kCaption,
                            .attributes = {{Attribute::TextAlignment, Alignment::End}}};
constexpr Style kSettingField{.base = &theme::kEditField,
                              .attributes = {{Attribute::CommitOnLeave, true}}};
constexpr Style kPickerField{.base = &theme::kGroup, .toolkit = theme::kBoxStyle};
constexpr Style kDatePicker{.item = ui::ItemType::DatePicker, .toolkit = theme::kPickerStyle};
constexpr Style kTimePicker{.item = ui::ItemType::TimePicker, .toolkit = theme::kPickerStyle};

// Where the readouts of a row begin: they end beside the value.
int ReadoutsLeft(size_t count) {
  constexpr int kValueX = RowBar::kWidth - RowBar::kIndent - kValueWidth;
  return kValueX - kColumnGap - static_cast<int>(count) * kReadoutWidth;
}

const Style& ValueStyle(ControlKind kind) {
  switch (kind) {
    case ControlKind::Text:
      return kPrompt;
    case ControlKind::OrderedList:
      return theme::kBody;
    case ControlKind::OneOf:
      return theme::kDropDown;
    case ControlKind::Checkbox:
    case ControlKind::MarkedCheckbox:
      return theme::kSwitch;
    case ControlKind::Date:
      return kDatePicker;
    case ControlKind::Time:
      return kTimePicker;
    default:
      return kSettingField;
  }
}

bool IsLink(ControlKind kind) {
  return kind == ControlKind::Reference || kind == ControlKind::Password ||
         kind == ControlKind::Action || kind == ControlKind::ResetButton;
}

bool IsDateOrTime(ControlKind kind) {
  return kind == ControlKind::Date || kind == ControlKind::Time;
}

bool IsTuning(const Control& control) {
  return IsOnBoardForm(control, form::kTuning) || IsOnBoardForm(control, form::kMemoryTimings);
}

bool HasReadouts(const Control& control) {
  return (control.kind == ControlKind::OneOf || control.kind == ControlKind::String) &&
         IsTuning(control);
}

// The board updates the texts of these options when it is called back.
bool IsPolled(const Control& control) {
  return control.refresh_interval == 0 && control.has_callback &&
         control.kind == ControlKind::OneOf && IsOnBoardForm(control, form::kMonitor);
}

// 0 for never.
int RefreshSeconds(const Control& control) {
  if (IsPolled(control)) return kPollSeconds;
  if (control.refresh_interval == 0 || control.kind == ControlKind::Action) {
    return control.refresh_interval;
  }
  // Values other than clocks are read half as often as their form asks.
  constexpr int kPerSecond = 5;
  return std::max(
      1, control.refresh_interval / (IsDateOrTime(control.kind) ? kPerSecond : 2 * kPerSecond));
}

// With no edit behind it, and so no old value.
Status CallBack(const Control& control) {
  engine::SaveControlOldValue(nullptr);
  return engine::CallControlCallback(control, engine::CallbackRequest::Change);
}

}  // namespace

SetupRow::SetupRow(RowControl row)
    : RowBar(!IsStatement(row.control.kind), KeyOf(row.control)), row_(std::move(row)) {
  if (control().kind == ControlKind::Subtitle) {
    prompt_ = &AddPart(kSubtitle, {kIndent, 0, kInnerWidth});
  } else if (control().kind == ControlKind::Text && row_.PromptText() == kDividerMarker) {
    SetHeight(kSpacerHeight + 1);
    AddPart(kDivider, {kIndent, kSpacerHeight / 2, kInnerWidth});
  } else if (IsLink(control().kind)) {
    BuildLink();
  } else {
    BuildPromptAndValue(ValueEditor::For(control().kind));
  }

  SetStateSource([this] {
    if (row_.IsUnavailable()) return ItemState::Hidden;
    const ItemState found = GetItemConditionState(control());
    if (found != ItemState::Hidden) FitTexts();
    return found;
  });
  if (prompt_) prompt_->SetValueSource([this] { return row_.PromptText(); });
  StartPeriodicRefresh();
}

NodeKey SetupRow::KeyOf(const Control& control) {
  constexpr int kEntryBits = 12;
  constexpr NodeKey kFirstRowKey = 1 << 30;
  return kFirstRowKey + (control.ordinal << kEntryBits) + control.repeat_entry.value_or(0);
}

void SetupRow::BuildLink() {
  AddLink(control().kind == ControlKind::Password ? art::LockIcon : art::LinkIcon)
      .SetValueSource([this] { return row_.PromptText(); })
      .OnActivate([this] { Activate(); });
}

// Names the columns of the two channels' readings over the rows that show them.
class ReadoutHeading : public RowBar {
 public:
  ReadoutHeading() : RowBar(false) {
    constexpr int kHeadingHeight = 22;
    constexpr StringId kNames[] = {strings::ChannelAHeading, strings::ChannelBHeading};
    SetHeight(kHeadingHeight);
    int x = ReadoutsLeft(std::size(kNames));
    for (const StringId name : kNames) {
      AddPart(kColumnName, {x, 0, kReadoutWidth, kHeadingHeight}).SetText(name);
      x += kReadoutWidth;
    }
  }
};

void SetupRow::BuildPromptAndValue(const ValueEditor* editor) {
  const bool is_text = control().kind == ControlKind::Text;
  const bool is_wide = is_text && IsOnBoardForm(control(), form::kWideText);
  const int value_width = is_wide ? kInnerWidth - kNarrowPromptWidth : kValueWidth;
  prompt_ = &AddPart(is_text ? kTextPrompt : kPrompt, {kIndent, 0, kInnerWidth});
  if (!editor) return;

  const int value_x = kWidth - kIndent - value_width;
  prompt_right_ = AddReadouts(value_x - kColumnGap);
  AddValue(*editor, {value_x, 0, value_width, theme::kControlHeight});
  prompt_->On(ChangeKind::LabelClicked, [this](ChangeEvent&) { Focus(); });
}

// Returns where they begin.
int SetupRow::AddReadouts(int right) {
  if (!HasReadouts(control())) return right;

  const std::vector<Readout> readouts = ListBoardReadouts(control().prompt);
  const int left = ReadoutsLeft(readouts.size());
  int x = left;
  for (const Readout readout : readouts) {
    PageNode& node = AddPart(kReadout, {x, 0, kReadoutWidth, kHeight});
    const auto update = [&node, prompt = control().prompt, readout] {
      node.SetValue(GetBoardReadoutText(prompt, readout));
    };
    update();
    node.OnTick(kPollSeconds * kSecond, [update] {
      if (ui::Context().page_idle && !IsPointerBusy()) update();
    });
    x += kReadoutWidth;
  }
  return left;
}

void SetupRow::AddValue(const ValueEditor& editor, Box box) {
  const Style& style = ValueStyle(control().kind);
  if (&style == &theme::kSwitch) box.width = 0;
  if (IsDateOrTime(control().kind)) {
    box.width = kPickerWidth;
    AddPart(kPickerField, {box.x, (kHeight - box.height) / 2, box.width, box.height});
  }
  value_ = &AddPart(style, box);
  // On the tuning pages the two keys step a voltage that the board keeps as a text.
  value_->SetAttribute(Attribute::TypesSigns, !(control().has_callback && IsTuning(control())));
  value_->SetValueType(editor.ValueTypeOf(control()))
      .SetFormatSource([this, &editor] { return editor.BuildItemFormat(control()); })
      .SetValueSource([this, &editor] { return editor.ItemValueOf(control()); })
      .On(ChangeKind::Select,
          [this, &editor](ChangeEvent& event) { Edit(editor, event.value, event.action); });
}

// Texts wrap, and the row grows with them.
void SetupRow::FitTexts() {
  if (!prompt_) return;
  const Text prompt = row_.PromptText();
  Text value;
  if (control().kind == ControlKind::Text) {
    value = engine::GetText(control().handle, engine::GetTextValue(control().opcode));
  }
  const bool is_statement = IsStatement(control().kind);
  const bool is_alone = !value_ || (is_statement && value.empty());
  const int prompt_width = is_alone ? kInnerWidth : prompt_right_ - kIndent;

  int height = std::max(is_statement ? kTextRowHeight : kHeight,
                        MeasureHeight(prompt, prompt_->style(), prompt_width) + kTextPadding);
  if (!value.empty()) {
    height = std::max(height, MeasureHeight(value, kPrompt, value_->box().width) + kTextPadding);
  } else if (is_statement && prompt.find_first_not_of(u' ') == Text::npos) {
    height = kSpacerHeight;
  }

  SetHeight(height);
  prompt_->SetBox({kIndent, 0, prompt_width, height});
  if (!value_) return;
  Box box = value_->box();
  if (is_statement) box.height = height;
  box.y = (height - box.height) / 2;
  value_->SetBox(box);
}

void SetupRow::StartPeriodicRefresh() {
  const int seconds = RefreshSeconds(control());
  if (seconds == 0) return;
  // A reading would otherwise show what it was at the last visit until the first tick.
  if (IsPolled(control())) engine::KeepDriverValueIfRefused(CallBack(control()));
  OnTick(seconds * kSecond, [this] {
    if (!ui::Context().page_idle) return;
    RefreshDynamicItem();
    Frame().RefreshSoon();
  });
}

void SetupRow::RefreshDynamicItem() {
  if (control().kind == ControlKind::Action) {
    if (control().has_callback &&
        engine::FindConditionScope(control().opcode) == engine::kPeriodicActionMarker) {
      engine::KeepDriverValueIfRefused(engine::CallActionCallback(control()));
    }
  } else if (!IsPolled(control())) {
    engine::CacheIfListed(engine::ReloadControlValue(control()));
    FollowStoreAfterRefresh(control());
  } else if (!IsPointerBusy()) {
    engine::KeepDriverValueIfRefused(CallBack(control()));
  }
}

void SetupRow::OnFocusChanged(bool focused) {
  Frame().ShowHelp(focused ? row_.HelpText() : Text());
}

void SetupRow::Activate() {
  // The action may rebuild the page.
  const Ref<PageNode> keep_alive(this);
  if (control().kind == ControlKind::Reference) return FollowReference();
  if (control().kind == ControlKind::Password) return OpenPasswordPopup(control());
  if (control().kind == ControlKind::ResetButton) {
    IgnoreStatus(
        engine::ApplyControlDefaultsById(control(), engine::GetResetDefaultId(control().opcode)),
        "a default that cannot be worked out leaves its control as it was, and the page shows "
        "that");
    return Frame().Refresh();
  }
  engine::KeepDriverValueIfRefused(engine::RouteActionConfig(control()));
  if (control().has_callback) engine::KeepDriverValueIfRefused(CallBack(control()));
  Frame().Refresh();
}

void SetupRow::FollowReference() {
  const bool handled = HandleControlSpecialAction(row_.control);
  if (control().destination == engine::kNoPage || (handled && !control().has_callback)) return;
  if (control().has_callback) {
    const Status answer = CallBack(control());
    if (IsError(answer) && answer != Status::InvalidParameter) return Frame().RebuildPageItems();
  }
  Frame().GoToMenuPage(control().destination);
}

void SetupRow::Edit(const ValueEditor& editor, const ui::ItemValue& value, engine::ActionKind key) {
  const Ref<PageNode> keep_alive(this);
  const Status status = editor.Edit(control(), value, key);
  if (DeletesOption(control())) return Frame().RebuildPageItems();
  Frame().Refresh();
  if (IsError(status)) ShowError(strings::ValueRefused);
}

bool ShowsChannelReadouts(const Control& control) {
  if (!HasReadouts(control)) return false;
  const std::vector<Readout> readouts = ListBoardReadouts(control.prompt);
  return std::find(readouts.begin(), readouts.end(), Readout::ChannelB) != readouts.end();
}

void AppendReadoutHeading(PageNode& list) { list.AppendChildNode(MakeRef<ReadoutHeading>()); }

void AppendSetupRow(PageNode& list, const Control& control) {
  list.AppendChildNode(MakeRef<SetupRow>(MakeRowControl(control)));
}

}  // namespace setup
