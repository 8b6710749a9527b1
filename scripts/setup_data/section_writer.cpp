#include "scripts/setup_data/section_writer.h"

#include <algorithm>

#include "engine/core/model/setup_data_layout.h"
#include "platform/byte_writer.h"

namespace setup_data {
namespace {

namespace stored = engine::stored;
using engine::Control;
using engine::Page;

constexpr uint32_t FlagIf(bool condition, uint32_t flag) { return condition ? flag : 0; }

uint64_t FormsetNumber(efi::HiiHandle handle) { return reinterpret_cast<uintptr_t>(handle); }

stored::Variable ToStored(const engine::VariableRecord& variable) {
  stored::Variable record{.guid = variable.guid,
                          .attributes = variable.attributes,
                          .key = variable.key,
                          .name_id = variable.name_id,
                          .size = variable.size};
  StoreTextInField(AsMutableBytes(record.name), variable.name);
  record.flags = FlagIf(variable.never_written, record.kNeverWritten) |
                 FlagIf(variable.never_read, record.kNeverRead) |
                 FlagIf(variable.efi_store, record.kEfiStore) |
                 FlagIf(variable.name_value, record.kNameValue);
  return record;
}

stored::Special ToStored(const engine::SpecialControl& special) {
  stored::Special record{.guid = special.guid, .kind = static_cast<uint32_t>(special.kind)};
  StoreTextInField(AsMutableBytes(record.paths), special.paths);
  record.flags = FlagIf(special.has_action, record.kAction) |
                 FlagIf(special.boots_firmware_file, record.kBootsFirmwareFile) |
                 FlagIf(special.boots_paths, record.kBootsPaths) |
                 FlagIf(special.calls_back_before_repeat, record.kCallsBackBeforeRepeat);
  return record;
}

stored::PageId ToStored(const engine::PageId& id) {
  return {id.formset, id.formset_class, id.subclass};
}

uint32_t FlagsOf(const Control& control) {
  using Record = stored::Control;
  return static_cast<uint32_t>(control.access) << Record::kAccessShift |
         control.refresh_interval << Record::kRefreshShift |
         FlagIf(control.reset_required, Record::kResetRequired) |
         FlagIf(control.read_only, Record::kReadOnly) |
         FlagIf(control.has_callback, Record::kCallback) |
         FlagIf(control.default_is_expression, Record::kDefaultExpression) |
         FlagIf(control.refresh_group.has_value(), Record::kRefreshGroup) |
         FlagIf(control.has_value_expressions, Record::kValueExpressions);
}

class SectionWriter {
 public:
  SectionWriter(const engine::SetupData& data, std::span<const Bytes> formsets) : data_(data) {
    out_.Write(header_);
    header_.banner = out_.size();
    out_.Write(stored::Banner{});
    WritePageIds(formsets);
    header_.special_list = WriteList(data.special_controls());
    header_.variable_list = WriteList(data.variables());
    WritePages();
    if (page_ids_.size() > 1) header_.formset = page_ids_[1].formset;
    out_.Patch(0, header_);
  }

  Bytes bytes() const { return out_.bytes(); }

 private:
  // Answers with where the list starts.
  template <typename Records>
  uint32_t WriteList(const Records& records) {
    const size_t start = out_.Align(stored::Control::kAlignment).size();
    const size_t first = (records.size() + 1) * sizeof(uint32_t);
    out_.U32(records.size());
    for (size_t i = 0; i < records.size(); ++i) out_.U32(first + i * sizeof(ToStored(records[i])));
    for (const auto& record : records) out_.Write(ToStored(record));
    return start;
  }

  void WritePageIds(std::span<const Bytes> formsets) {
    ByteWriter lengths;
    for (const Page& page : data_.pages()) {
      if (FindPageId(page.id) != page_ids_.size()) continue;
      page_ids_.push_back(page.id);
      if (!page.IsPresent()) continue;
      const uint32_t length = formsets[FormsetNumber(page.handle) - 1].size();
      lengths.Write(stored::FormsLength{length});
    }
    header_.page_id_list = WriteList(page_ids_);
    header_.forms_lengths = out_.Align(stored::Control::kAlignment).size();
    out_.Append(lengths.bytes());
  }

  size_t FindPageId(const engine::PageId& id) const {
    return std::find(page_ids_.begin(), page_ids_.end(), id) - page_ids_.begin();
  }

  void WritePages() {
    // The control area begins with a placeholder, as the page and page-id lists do.
    controls_.Write(stored::Control{});
    ByteWriter list;
    list.U32(data_.pages().size());
    for (const Page& page : data_.pages()) {
      list.U32(out_.size());
      WritePage(page);
    }
    header_.page_list = out_.size();
    out_.Append(list.bytes()).Align(stored::Control::kAlignment);
    header_.control_area = out_.size();
    out_.Append(controls_.bytes());
  }

  void WritePage(const Page& page) {
    stored::Page record{.formset_number = FormsetNumber(page.handle),
                        .page_id = static_cast<uint16_t>(FindPageId(page.id)),
                        .form_id = page.form_id,
                        .title = page.title,
                        .index = page.index,
                        .parent = page.parent,
                        .control_count = static_cast<uint32_t>(page.controls.size())};
    record.flags = FlagIf(page.hidden, record.kHidden) | FlagIf(page.modal, record.kModal) |
                   FlagIf(page.dynamic, record.kDynamic) |
                   FlagIf(page.standard_map, record.kStandardMap);
    out_.Write(record);
    for (const Control* control : page.controls) {
      out_.U32(controls_.size());
      WriteControl(*control);
    }
    // There is room for one control at least, and a spare word.
    if (page.controls.empty()) out_.U32(0);
    out_.U32(0);
  }

  void WriteControl(const Control& control) {
    controls_.Write(stored::Control{
        .formset_number = FormsetNumber(control.handle),
        .variable = control.variable,
        .question_id = control.question_id,
        .extra_default_count = static_cast<uint8_t>(control.extra_defaults.size()),
        .destination_question = control.destination_question,
        .kind = static_cast<uint16_t>(control.kind),
        .page = control.page,
        .destination = control.destination,
        .flags = FlagsOf(control),
        .help = control.help,
        .ordinal = control.ordinal,
        .opcode = control.opcode.offset(),
        .condition = control.condition.offset(),
        .width = static_cast<uint16_t>(control.width),
        .default_width = static_cast<uint16_t>(control.standard_default.size()),
        .prompt = control.prompt,
        .storage_offset = control.offset,
    });
    controls_.Append(control.manufacturing_default).Append(control.standard_default);
    for (const engine::ExtraDefault& extra : control.extra_defaults) {
      controls_.U16(extra.default_id).Append(extra.value);
    }
    controls_.Align(stored::Control::kAlignment);
  }

  const engine::SetupData& data_;
  stored::Header header_{};
  std::vector<engine::PageId> page_ids_;
  ByteWriter out_;
  ByteWriter controls_;
};

}  // namespace

ByteVector WriteSection(const engine::SetupData& data, std::span<const Bytes> formsets) {
  return ByteWriter()
      .Write(stored::kSectionGuid)
      .Append(SectionWriter(data, formsets).bytes())
      .Take();
}

}  // namespace setup_data
