#pragma once

// The setup data as it is stored in a freeform section of the driver's firmware file. An offset
// list is a 32-bit count followed by that many 32-bit offsets.

#include <cstddef>
#include <cstdint>

#include "platform/guid.h"
#include "platform/string_id.h"

namespace engine::stored {

inline constexpr Guid kSectionGuid{"FE612B72-203C-47B1-8560-A66D946EB371"};
inline constexpr size_t kNameLength = 40;

// Offsets count from the start of the header.
struct Header {
  uint8_t reserved[20];
  Guid formset;
  uint32_t reserved2;
  uint32_t banner;
  uint32_t page_list;  // Its offsets count from the header, those of the other lists from the list.
  uint32_t control_area;
  uint32_t variable_list;
  uint32_t forms_lengths;  // One for each page id but the first, which is a placeholder.
  uint32_t special_list;
  uint32_t page_id_list;
};

// The engine always uses these strings of its own package, whatever the record says.
struct Banner {
  uint8_t reserved[8];
  StringId title{3};
  StringId version{4};
  StringId footer{22};
  uint16_t reserved2;
};

struct FormsLength {
  uint32_t length;
  uint32_t reserved;
};

struct PageId {
  Guid formset;
  uint16_t formset_class;
  uint16_t subclass;
};

// Followed by the offsets of its controls in the control area, and padding.
struct Page {
  static constexpr uint32_t kHidden = 0x01;
  static constexpr uint32_t kModal = 0x10;
  static constexpr uint32_t kDynamic = 0x20;
  static constexpr uint32_t kStandardMap = 0x40;

  uint64_t formset_number;
  uint16_t page_id;
  uint16_t form_id;
  uint16_t reserved;
  StringId title;
  uint16_t index;
  uint16_t parent;
  uint32_t flags;
  uint32_t reserved2;
  uint32_t control_count;
};

// Followed by the manufacturing default, the standard default and the extra defaults (a 16-bit id
// and a value each), then padding to the alignment.
struct Control {
  static constexpr size_t kAlignment = 8;
  static constexpr int kAccessShift = 1;
  static constexpr uint32_t kAccessMask = 0x03;
  static constexpr uint32_t kResetRequired = 0x08;
  static constexpr uint32_t kReadOnly = 0x10;
  static constexpr uint32_t kCallback = 0x20;
  static constexpr uint32_t kDefaultExpression = 0x40;
  static constexpr int kRefreshShift = 8;
  static constexpr uint32_t kRefreshGroup = 0x10000;
  static constexpr uint32_t kValueExpressions = 0x20000;

  uint64_t formset_number;
  uint32_t variable;
  uint16_t question_id;
  uint16_t reserved0;
  uint8_t extra_default_count;
  uint8_t reserved;
  uint16_t destination_question;
  uint16_t kind;
  uint16_t page;
  uint16_t destination;
  uint16_t reserved2;
  uint32_t flags;
  StringId help;
  uint16_t reserved3;
  uint16_t ordinal;
  uint16_t reserved4;
  uint64_t opcode;  // Offsets in the forms package; 0 for none.
  uint64_t condition;
  uint16_t width;
  uint16_t default_width;
  StringId prompt;
  uint16_t storage_offset;
};

struct Variable {
  static constexpr uint32_t kNeverWritten = 0x02;
  static constexpr uint32_t kNeverRead = 0x04;
  static constexpr uint32_t kEfiStore = 0x1000;
  static constexpr uint32_t kNameValue = 0x2000;

  Guid guid;
  char16_t name[kNameLength];
  uint32_t attributes;
  uint32_t key;
  uint32_t flags;
  StringId name_id;
  uint16_t reserved;
  uint64_t handle;
  uint16_t size;
  uint8_t reserved2[6];
};

struct Special {
  static constexpr uint32_t kAction = 0x01;
  static constexpr uint32_t kBootsFirmwareFile = 0x02;
  static constexpr uint32_t kBootsPaths = 0x04;
  static constexpr uint32_t kCallsBackBeforeRepeat = 0x08;

  Guid guid;
  char16_t paths[kNameLength];
  uint32_t flags;
  uint32_t kind;
};

static_assert(offsetof(Header, formset) == 20 && offsetof(Header, banner) == 40);
static_assert(sizeof(Header) == 68 && sizeof(PageId) == 20);
static_assert(offsetof(Page, flags) == 20 && sizeof(Page) == 32);
static_assert(offsetof(Control, flags) == 28 && offsetof(Control, opcode) == 40);
static_assert(sizeof(Control) == 64);
static_assert(offsetof(Variable, size) == 120 && sizeof(Variable) == 128);
static_assert(offsetof(Special, flags) == 96 && sizeof(Special) == 104);

}  // namespace engine::stored
