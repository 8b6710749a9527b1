#include "engine/textui/dialogs/post_menu.h"

#include <algorithm>

#include "engine/core/ports/text_ui_port.h"
#include "engine/core/strings/hii_strings.h"
#include "engine/textui/input/input_poller.h"
#include "engine/textui/objects/popup.h"
#include "engine/textui/objects/text_editor.h"
#include "engine/textui/screen/console_mode.h"
#include "engine/textui/screen/text_layout.h"

namespace textui {
namespace {

struct Field {
  Text label;
  CharacterClass character_class;
  TextEditor editor;
};

class PostMenu : public TextPopup {
 public:
  PostMenu(Text title, std::vector<Field> fields, PostMenuFilter filter)
      : TextPopup(Style::Extended, std::move(title)), fields_(std::move(fields)), filter_(filter) {}

  const std::vector<Field>& fields() const { return fields_; }

  // Unsupported when the menu does not fit the screen, Aborted after Esc.
  Status Run() {
    RETURN_IF_ERROR(Arrange());
    const ScreenRestorer restorer;
    InputPoller poller;
    while (!result_) {
      Draw();
      Action action = poller.WaitForAction();
      HandleAction(action);
    }
    return *result_;
  }

  void Draw() override {
    TextPopup::Draw();
    for (size_t index = 0; index < fields_.size(); ++index) DrawField(index);
    TheTextScreen().FlushScreenRows();
    const TextEditor& editor = fields_[current_].editor;
    ShowConsoleCursor(field_column_ + 1 + TextColumns(editor.Echo()), RowOf(current_), kWhite,
                      !editor.IsFull());
  }

  bool HandleAction(Action& action) override {
    const KeyRecord* key = action.key();
    if (!key) return false;
    const ActionKind kind = action.Kind();
    if (Navigate(kind)) return true;
    if (key->character < u' ' || ClassAccepts(key->character)) {
      fields_[current_].editor.HandleKey(*key, kind);
    }
    return true;
  }

 private:
  static constexpr int kLabelIndent = 6;
  static constexpr int kLabelGap = 2;
  static constexpr int kTitlePadding = 8;
  static constexpr int kBrackets = 2;

  int RowOf(size_t index) const { return area().row + 1 + index; }

  Status Arrange() {
    int labels = 0;
    int values = 0;
    for (const Field& field : fields_) {
      labels = std::max(labels, TextColumns(field.label));
      values = std::max<int>(values, field.editor.max_length());
    }
    int width = labels + values + 2 * kLabelIndent;
    int indent = kLabelIndent;
    if (TextColumns(title()) + 2 * kLabelGap > width) {
      width = TextColumns(title()) + kTitlePadding;
      indent = (width - values - labels - kBrackets) / 2;
    }
    const int height = fields_.size() + 2;
    if (width > TheTextScreen().columns() - 2 || height > TheTextScreen().rows() - 2)
      return Status::Unsupported;
    Place(width, height);
    field_column_ = area().column + labels + indent;
    return Status::Success;
  }

  void DrawField(size_t index) const {
    const Field& field = fields_[index];
    const bool current = index == current_;
    const int row = RowOf(index);
    const int length = field.editor.max_length();
    TextScreen& screen = TheTextScreen();
    screen.DrawText(field_column_ - TextColumns(field.label) - kLabelGap, row, field.label,
                    current ? WithForeground(attribute(), kWhite) : attribute());
    screen.DrawText(field_column_, row, u'[' + Repeated(u' ', length) + u']', attribute());
    if (current)
      screen.FillArea({field_column_ + 1, row, length, 1}, attribute() & kForegroundMask);
    screen.DrawText(field_column_ + 1, row, CutToWidth(field.editor.Echo(), length),
                    current ? kWhite : attribute());
  }

  bool Navigate(ActionKind kind) {
    const size_t last = fields_.size() - 1;
    switch (kind) {
      case ActionKind::Up:
        if (current_ > 0) --current_;
        return true;
      case ActionKind::Select:
        if (current_ == last) result_ = Status::Success;
        [[fallthrough]];
      case ActionKind::Down:
      case ActionKind::Tab:
        current_ = std::min(current_ + 1, last);
        return true;
      case ActionKind::Home:
      case ActionKind::End:
        current_ = kind == ActionKind::Home ? 0 : last;
        return true;
      case ActionKind::Escape:
        result_ = Status::Aborted;
        return true;
      default:
        return false;
    }
  }

  bool ClassAccepts(char16_t character) const {
    const Field& field = fields_[current_];
    switch (field.character_class) {
      case CharacterClass::Digits:
        return IsDigit(character);
      case CharacterClass::Letters:
        return IsLetter(character);
      case CharacterClass::LettersAndDigits:
        return IsLetter(character) || IsDigit(character);
      case CharacterClass::Filtered:
        return !filter_ || filter_(current_, character, field.editor.text().c_str());
      default:
        return true;
    }
  }

  std::vector<Field> fields_;
  PostMenuFilter filter_;
  size_t current_ = 0;
  int field_column_ = 0;
  std::optional<Status> result_;
};

Result<std::vector<Field>> MakeFields(efi::HiiHandle package, std::span<const PostMenuItem> items) {
  if (items.empty()) return Status::InvalidParameter;
  std::vector<Field> fields;
  for (const PostMenuItem& item : items) {
    if (!item.value || item.max_length == 0) return Status::InvalidParameter;
    const TextView value(item.value, std::find(item.value, item.value + item.max_length, 0));
    fields.push_back({engine::GetText(package, StringId{item.label_id}), item.character_class,
                      TextEditor(value, item.max_length, item.is_password)});
  }
  return fields;
}

}  // namespace

Status RunPostMenu(efi::HiiHandle package, uint16_t title_id, std::span<const PostMenuItem> items,
                   PostMenuFilter filter) {
  if (!package) return Status::Unsupported;
  std::optional<Text> title = engine::GetHiiString(package, StringId{title_id});
  if (!title) return Status::Unsupported;
  ASSIGN_OR_RETURN(std::vector<Field> fields, MakeFields(package, items));

  const TplGuard lowered(efi::Tpl::Application);
  const CursorVisibilityGuard cursor;
  PostMenu menu(std::move(*title), std::move(fields), filter);
  const Status status = menu.Run();
  engine::TextUi().MarkPageChanged();
  RETURN_IF_ERROR(status);

  for (size_t index = 0; index < items.size(); ++index) {
    const size_t room = (items[index].max_length + 1) * sizeof(char16_t);
    StoreTextInField(MutableBytesAt(items[index].value, room), menu.fields()[index].editor.text());
  }
  return Status::Success;
}

}  // namespace textui
