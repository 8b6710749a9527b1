#include "ui/runtime/files/file_handle.h"

#include <algorithm>

#include "platform/efi/block_io.h"
#include "platform/services.h"
#include "platform/text.h"
#include "ui/runtime/files/devices.h"

namespace ui {
namespace {

struct Halves {
  std::string_view before;
  std::string_view after;
};

Halves SplitAtColon(std::string_view text) {
  const size_t colon = text.find(':');
  if (colon == text.npos) return {text, {}};
  return {text.substr(0, colon), text.substr(colon + 1)};
}

// A missing number is 0.
std::optional<uint64_t> ParseHex(std::string_view text) {
  constexpr unsigned kHexadecimal = 16;
  if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
  return text.empty() ? 0 : ParseUnsigned(Widen(text), kHexadecimal);
}

// The device that the first run of digits anywhere in the name numbers.
template <typename Protocol>
efi::Handle NumberedDevice(std::string_view name) {
  const auto start = std::find_if(name.begin(), name.end(), IsDigit);
  const auto number = ParseUnsigned(Widen({start, std::find_if_not(start, name.end(), IsDigit)}));
  const std::vector<efi::Handle> handles = LocateHandles<Protocol>();
  return number && *number < handles.size() ? handles[*number] : nullptr;
}

efi::Handle LabelledVolume(std::string_view wanted) {
  const auto matches = [](char want, char16_t have) {
    return have == static_cast<uint8_t>(want) || (want == '_' && have == u' ');
  };
  for (efi::Handle volume : LocateHandles<efi::SimpleFileSystemProtocol>()) {
    const std::optional<Text> label = ReadVolumeLabel(volume);
    if (label && label->size() >= wanted.size() &&
        std::equal(wanted.begin(), wanted.end(), label->begin(), matches)) {
      return volume;
    }
  }
  return nullptr;
}

FileHandlePtr OpenFirmwareName(efi::Handle volume, std::string_view path,
                               efi::SectionType default_section) {
  if (path.starts_with('/') || path.starts_with('\\')) path.remove_prefix(1);
  const auto [file, section_text] = SplitAtColon(path);
  const std::optional<uint64_t> section = ParseHex(section_text);
  if (!section || *section > UINT8_MAX) return nullptr;
  return FileHandleOpenFv(
      volume, file,
      section_text.empty() ? default_section : static_cast<efi::SectionType>(*section));
}

std::optional<ByteRange> ParseRange(std::string_view text) {
  const auto [start_text, length_text] = SplitAtColon(text);
  const std::optional<uint64_t> start = ParseHex(start_text);
  const std::optional<uint64_t> length = ParseHex(length_text);
  if (!start || !length) return std::nullopt;
  return ByteRange{*start, *length};
}

}  // namespace

Status FileHandle::Read(MutableBytes buffer) {
  if (!FitsWithin(position_, buffer.size(), size_)) return Status::EndOfFile;
  RETURN_IF_ERROR(ReadAt(position_, buffer));
  position_ += buffer.size();
  return Status::Success;
}

Status FileHandle::Seek(uint64_t offset, SeekOrigin origin) {
  if (origin == SeekOrigin::End && offset != 0) return Status::Unsupported;
  const uint64_t base = origin == SeekOrigin::Start ? 0
                        : origin == SeekOrigin::End ? size_
                                                    : position_;
  if (!FitsWithin(base, offset, size_)) return Status::NotFound;
  position_ = base + offset;
  return Status::Success;
}

FileHandlePtr FileOpenByPath(std::string_view name, uint64_t mode,
                             efi::SectionType default_section) {
  if (name.find(':') == name.npos) return nullptr;
  const auto [volume, path] = SplitAtColon(name);
  if (efi::Handle labelled = LabelledVolume(volume)) return FileHandleOpenFs(labelled, path, mode);
  return FileOpenByNumber(name, mode, default_section);
}

FileHandlePtr FileOpenByNumber(std::string_view name, uint64_t mode,
                               efi::SectionType default_section) {
  if (name.find(':') == name.npos) return nullptr;
  const auto [volume, path] = SplitAtColon(name);
  const Text form = UpperCaseString(Widen(volume));
  if (form.starts_with(u"FS")) {
    return FileHandleOpenFs(NumberedDevice<efi::SimpleFileSystemProtocol>(name), path, mode);
  }
  if (form.starts_with(u"FV")) {
    return OpenFirmwareName(NumberedDevice<efi::FirmwareVolume2Protocol>(name), path,
                            default_section);
  }
  if (form.starts_with(u'L')) return OpenLoadFile(NumberedDevice<efi::LoadFileProtocol>(name));

  const std::optional<ByteRange> range = ParseRange(path);
  if (range && form.starts_with(u'A')) return OpenMemory(*range);
  if (range && form.starts_with(u'B')) {
    return OpenBlockDevice(NumberedDevice<efi::BlockIoProtocol>(name), *range);
  }
  return nullptr;
}

}  // namespace ui
