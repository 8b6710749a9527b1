/*
 * Turns the stored image into vectors of pages, variables and special controls, checking reads and
 * indexes on the way. Parse has ReadTables follow the header's lists: variables, special controls
 * and page ids first, then the pages, each of which pulls in its own controls. Records name each
 * other by index, so list order is kept throughout and the indexes are checked once everything is
 * loaded. The first failure ends the parse with an error, and the partly filled tables are
 * dropped.
 */
#include "engine/core/model/static_setup_data.h"

#include <algorithm>

#include "engine/core/model/setup_data_layout.h"
#include "platform/byte_reader.h"

namespace engine {
namespace {

using StaticControl = StaticSetupData::StaticControl;
using StaticPage = StaticSetupData::StaticPage;

// Makes a read that doesn't fit in the image a VolumeCorrupted error, so callers can pass
// positions computed from stored offsets without checking them first.
template <typename T>
Result<T> Read(Bytes image, size_t position) {
  const std::optional<T> value = ReadAt<T>(image, position);
  if (!value) return Status::VolumeCorrupted;
  return *value;
}

// The positions in the image of a count of offsets at `at`, which count from `base`.
Result<std::vector<size_t>> ReadOffsetList(Bytes image, size_t at, size_t base) {
  // The count fills the first 32-bit slot, so the loop starts at 1. With a count of 2 at 100 and
  // base 100, offsets 8 and 40 are read from 104 and 108 and give positions 108 and 140.
  ASSIGN_OR_RETURN(const uint32_t count, Read<uint32_t>(image, at));
  std::vector<size_t> positions;
  for (size_t i = 1; i <= count; ++i) {
    ASSIGN_OR_RETURN(const uint32_t offset, Read<uint32_t>(image, at + i * sizeof(uint32_t)));
    positions.push_back(base + offset);
  }
  return positions;
}

// For lists whose offsets count from the list itself. Records are appended in list order, because
// a record's place in the vector is the index by which others refer to it.
template <typename Stored, typename Record>
Status ReadRecords(Bytes image, size_t list, Record (*convert)(const Stored&),
                   std::vector<Record>& records) {
  ASSIGN_OR_RETURN(const std::vector<size_t> positions, ReadOffsetList(image, list, list));
  for (size_t position : positions) {
    ASSIGN_OR_RETURN(const Stored record, Read<Stored>(image, position));
    records.push_back(convert(record));
  }
  return Status::Success;
}

// Stored attributes of 0 mean the default ones, 7. The stored handle is not taken over, so the
// record's handle stays null here.
VariableRecord ToVariable(const stored::Variable& record) {
  return {
      .guid = record.guid,
      .name = TextFromField(AsBytes(record.name)),
      .attributes = record.attributes ? record.attributes : VariableRecord::kDefaultAttributes,
      .key = record.key,
      .size = record.size,
      .name_id = record.name_id,
      .never_written = (record.flags & record.kNeverWritten) != 0,
      .never_read = (record.flags & record.kNeverRead) != 0,
      .efi_store = (record.flags & record.kEfiStore) != 0,
      .name_value = (record.flags & record.kNameValue) != 0,
  };
}

SpecialControl ToSpecial(const stored::Special& record) {
  return {
      .guid = record.guid,
      .kind = SpecialKind{record.kind},
      .paths = TextFromField(AsBytes(record.paths)),
      .has_action = (record.flags & record.kAction) != 0,
      .boots_firmware_file = (record.flags & record.kBootsFirmwareFile) != 0,
      .boots_paths = (record.flags & record.kBootsPaths) != 0,
      .calls_back_before_repeat = (record.flags & record.kCallsBackBeforeRepeat) != 0,
  };
}

PageId ToPageId(const stored::PageId& record) {
  return {record.formset, record.formset_class, record.subclass};
}

Control ToControl(const stored::Control& record) {
  Control control;
  control.kind = ControlKind{record.kind};
  control.ordinal = record.ordinal;
  control.question_id = record.question_id;
  control.prompt = record.prompt;
  control.help = record.help;
  control.variable = record.variable;
  control.offset = record.storage_offset;
  control.width = record.width;
  control.destination = record.destination;
  control.destination_question = record.destination_question;
  // The shift comes before the mask: flags of 0x06 give 3, and bit 0 plays no part.
  control.access =
      static_cast<ControlAccess>(record.flags >> record.kAccessShift & record.kAccessMask);
  control.reset_required = record.flags & record.kResetRequired;
  control.read_only = record.flags & record.kReadOnly;
  control.has_callback = record.flags & record.kCallback;
  control.default_is_expression = record.flags & record.kDefaultExpression;
  control.has_value_expressions = record.flags & record.kValueExpressions;
  // The cast keeps only bits 8 to 15, so flags of 0x10500 give an interval of 5 and the
  // refresh-group bit above them drops out.
  control.refresh_interval = static_cast<uint8_t>(record.flags >> record.kRefreshShift);
  return control;
}

// The defaults have no offsets of their own and must be taken in stored order, right behind the
// 64-byte record. With a default width of 1 and one extra default they fill 1 + 1 + 2 + 1 = 5
// bytes.
Result<StaticControl> ReadControl(Bytes image, size_t position) {
  ASSIGN_OR_RETURN(const auto record, Read<stored::Control>(image, position));
  Control control = ToControl(record);
  ByteReader defaults(image.subspan(position + sizeof(record)));
  const auto read_value = [&] { return ToVector(defaults.Take(record.default_width)); };
  control.manufacturing_default = read_value();
  control.standard_default = read_value();
  for (size_t i = 0; i < record.extra_default_count; ++i) {
    const uint16_t default_id = defaults.U16();
    control.extra_defaults.push_back({default_id, read_value()});
  }
  // One check after the loop covers every read of the defaults, so none of the values gets out if
  // the image ended too early.
  if (!defaults.ok()) return Status::VolumeCorrupted;
  return StaticControl{std::move(control), static_cast<uint32_t>(record.opcode),
                       static_cast<uint32_t>(record.condition)};
}

Result<StaticPage> ReadPage(Bytes image, const stored::Header& header,
                            const std::vector<PageId>& page_ids, size_t position) {
  ASSIGN_OR_RETURN(const auto record, Read<stored::Page>(image, position));
  if (record.page_id >= page_ids.size()) return Status::VolumeCorrupted;
  StaticPage entry{};
  entry.page.id = page_ids[record.page_id];
  entry.page.form_id = record.form_id;
  entry.page.title = record.title;
  entry.page.parent = record.parent;
  entry.page.hidden = record.flags & record.kHidden;
  entry.page.modal = record.flags & record.kModal;
  entry.page.dynamic = record.flags & record.kDynamic;
  entry.page.standard_map = record.flags & record.kStandardMap;

  // Id 0 is the placeholder and has no length entry, so its length stays 0. Without this test the
  // subtraction would go below the table; id 3 reads entry 2, 16 bytes into it.
  if (record.page_id != 0) {
    const size_t at = header.forms_lengths + (record.page_id - 1) * sizeof(stored::FormsLength);
    ASSIGN_OR_RETURN(entry.forms_length, Read<uint32_t>(image, at));
  }
  // The count is the last field, at byte 28 of a 32-byte record, so together with the offsets
  // behind it it forms an ordinary offset list.
  const size_t control_list = position + offsetof(stored::Page, control_count);
  ASSIGN_OR_RETURN(const std::vector<size_t> controls,
                   ReadOffsetList(image, control_list, header.control_area));
  for (size_t control_position : controls) {
    ASSIGN_OR_RETURN(StaticControl control, ReadControl(image, control_position));
    entry.controls.push_back(std::move(control));
  }
  return entry;
}

Status ReadTables(Bytes image, StaticSetupData& data) {
  ASSIGN_OR_RETURN(const auto header, Read<stored::Header>(image, 0));
  RETURN_IF_ERROR(ReadRecords(image, header.variable_list, ToVariable, data.variables));
  RETURN_IF_ERROR(ReadRecords(image, header.special_list, ToSpecial, data.special_controls));
  // Needed only while the pages are read: ReadPage copies the id into each page, so this table
  // must be filled before the loop below.
  std::vector<PageId> page_ids;
  RETURN_IF_ERROR(ReadRecords(image, header.page_id_list, ToPageId, page_ids));

  ASSIGN_OR_RETURN(const std::vector<size_t> pages, ReadOffsetList(image, header.page_list, 0));
  // A page index must stay below kNoPage, which stands for no destination.
  if (pages.empty() || pages.size() >= kNoPage) return Status::VolumeCorrupted;
  for (size_t position : pages) {
    ASSIGN_OR_RETURN(StaticPage page, ReadPage(image, header, page_ids, position));
    data.pages.push_back(std::move(page));
  }
  return Status::Success;
}

// Runs after all pages are read, since a page may lead to a later one. Destination and variable
// may be the "none" markers, but a parent must always be a real page.
bool HasValidIndexes(const StaticSetupData& data, const StaticPage& entry) {
  return entry.page.parent < data.pages.size() &&
         std::all_of(entry.controls.begin(), entry.controls.end(), [&](const StaticControl& item) {
           const Control& control = item.control;
           return (control.destination == kNoPage || control.destination < data.pages.size()) &&
                  (control.variable == kNoVariable || control.variable < data.variables.size());
         });
}

}  // namespace

Result<StaticSetupData> StaticSetupData::Parse(Bytes image) {
  StaticSetupData data;
  RETURN_IF_ERROR(ReadTables(image, data));
  for (const StaticPage& page : data.pages) {
    if (!HasValidIndexes(data, page)) return Status::VolumeCorrupted;
  }
  return data;
}

// Copies in the same order, so the variable indexes held by the controls also fit the new tables.
// The parsed data stays unchanged.
SetupData StaticSetupData::MakeTables() const {
  SetupData tables;
  tables.variables().assign(variables.begin(), variables.end());
  tables.special_controls() = special_controls;
  return tables;
}

// Looks at the pages themselves, so a formset that appears only in the page id table doesn't
// count.
bool StaticSetupData::HoldsFormset(const Guid& formset) const {
  return std::any_of(pages.begin(), pages.end(),
                     [&](const StaticPage& entry) { return entry.page.id.formset == formset; });
}

}  // namespace engine
