#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/ifr/forms_package.h"
#include "engine/core/model/page.h"
#include "engine/core/model/variable_record.h"

namespace engine {

enum class ControlKind : uint16_t {
  None = 0,  // Shown by no view.
  Reference = 1,
  Label = 2,
  Text = 3,
  Date = 4,
  Time = 5,
  OneOf = 6,
  Subtitle = 8,
  InconsistentIf = 9,
  Checkbox = 10,
  Numeric = 11,
  Password = 13,
  MenuStrip = 14,
  OrderedList = 15,
  String = 19,
  NoSubmitIf = 22,
  Action = 27,
  ResetButton = 28,
  Rule = 29,
  MarkedCheckbox = 31,
};

// Any value but Conditional replaces what the control's conditions say.
enum class ControlAccess : uint8_t { Conditional, Everyone, ReadOnlyForUser, HiddenFromUser };

struct QuestionOption {
  StringId text;
  uint64_t value;
};

// The value of a question in one default store.
struct ExtraDefault {
  uint16_t default_id;
  ByteVector value;
};

// A statement or question of a page. A copy stands on its own and keeps its IFR alive, so a view
// that repeats a control, or lists the machine's devices in it, copies it and changes the fields.
struct Control {
  efi::HiiHandle handle = nullptr;  // Owns its strings. Null once its formset has gone.
  ControlKind kind = ControlKind::None;
  PageIndex page = kRootPage;
  // Unique within the page, and the same at every boot. Copies share it.
  uint16_t ordinal = 0;
  // For a rule its rule id; for a check the id of the question that holds it.
  efi::QuestionId question_id = 0;
  StringId prompt{};  // Also the text of a subtitle and the label of a text statement.
  StringId help{};

  // Where the value is. A question without storage gets a place in a cache-only variable.
  VariableIndex variable = kNoVariable;
  uint16_t offset = 0;
  size_t width = 0;  // In bytes, also for an ordered list.

  // Where a reference leads.
  PageIndex destination = kNoPage;
  efi::QuestionId destination_question = 0;

  ControlAccess access = ControlAccess::Conditional;
  bool reset_required = false;
  bool read_only = false;
  bool has_callback = false;
  bool default_is_expression = false;  // The stored defaults are then not to be loaded.
  bool has_value_expressions = false;  // READ, WRITE or MAP in a standard form map.
  uint8_t refresh_interval = 0;        // Five to the second; 0 for never.
  std::optional<Guid> refresh_group;

  // Of equal size; empty when the control has no default.
  ByteVector standard_default;
  ByteVector manufacturing_default;
  std::vector<ExtraDefault> extra_defaults;

  Ref<FormsPackage> package;
  IfrOpcode opcode;  // Null for checks and for the controls of the root page.
  // The outermost condition around it, if any. For a check or a rule, that opcode itself.
  IfrOpcode condition;

  // For copies: the list entry that this one stands for, which takes the place of
  // SpecialTest::kRepeated in its condition.
  std::optional<uint16_t> repeat_entry;
  // For copies: options that replace those of the IFR.
  std::optional<std::vector<QuestionOption>> generated_options;

  bool HasStorage() const { return variable != kNoVariable && width != 0; }
};

}  // namespace engine
