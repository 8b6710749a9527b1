#include "tests/host/fake/firmware_volume.h"

#include <algorithm>
#include <fstream>

#include "platform/byte_writer.h"
#include "platform/pool.h"
#include "platform/services.h"
#include "tests/host/fake/handle_database.h"
#include "tests/host/fake/project_files.h"

namespace fake {
namespace {

constexpr Guid kVolumeName{"7CB8BDC9-F8EB-4F34-AAEA-3EE4AF6516A1"};

Guid ParseGuid(const std::string& text) {
  Guid guid{};
  for (size_t i = 0; i < guid.bytes.size(); ++i) {
    guid.bytes[i] = std::stoi(text.substr(Guid::kTextPositions[i], 2), nullptr, 16);
  }
  return guid;
}

// Into the caller's buffer, cut if need be, or into a new pool block.
Status Deliver(Bytes contents, void** data, size_t* size) {
  const size_t room = std::exchange(*size, contents.size());
  if (!data) return Status::Success;
  if (!*data)
    return (*data = CopyToPool(contents).release()) ? Status::Success : Status::OutOfResources;
  CopyBytes(MutableBytesAt(*data, room), contents);
  return room < contents.size() ? Status::WarnBufferTooSmall : Status::Success;
}

}  // namespace

void FirmwareVolume::Install() {
  protocol_ = {.ReadFile = FAKE_MEMBER(FirmwareVolume::ReadFile),
               .ReadSection = FAKE_MEMBER(FirmwareVolume::ReadSection),
               .GetNextFile = FAKE_MEMBER(FirmwareVolume::GetNextFile),
               .KeySize = sizeof(size_t)};
  handle_ = HandleDatabase::Get().AddDevice(
      DevicePath().Append(efi::NodeKind::FirmwareVolume, AsBytes(kVolumeName)));
  IgnoreStatus(InstallProtocol(handle_, protocol_),
               "the fake goes on whatever this returns, as the firmware does");
}

void FirmwareVolume::AddBuiltSections() {
  std::ifstream list(BuildPath("firmware/files.txt"));
  for (std::string file, kind, path; std::getline(list >> file >> kind >> std::ws, path);) {
    if (kind != "raw" && kind != "freeform") continue;
    AddSection(ParseGuid(file),
               kind == "raw" ? efi::SectionType::Raw : efi::SectionType::FreeformSubtypeGuid,
               ReadHostFile(path));
  }
}

void FirmwareVolume::AddSection(const Guid& file, efi::SectionType type, Bytes contents) {
  sections_.push_back({file, type, ToVector(contents)});
}

void FirmwareVolume::RemoveFile(const Guid& file) {
  std::erase_if(sections_, [&](const Section& section) { return section.file == file; });
}

Status FirmwareVolume::ReadFile(const Guid* name, void** data, size_t* size, efi::FileType* type,
                                uint32_t* attributes, uint32_t* authentication) {
  ByteWriter file;
  *type = efi::FileType::Freeform;
  for (const Section& section : sections_) {
    if (section.file != *name) continue;
    if (section.type == efi::SectionType::Pe32) *type = efi::FileType::Application;
    const uint32_t length = sizeof(uint32_t) + section.contents.size();
    file.Align(4).U32(length | static_cast<uint32_t>(section.type) << 24).Append(section.contents);
  }
  *attributes = *authentication = 0;
  return file.size() == 0 ? Status::NotFound : Deliver(file.bytes(), data, size);
}

Status FirmwareVolume::ReadSection(const Guid* name, efi::SectionType type, size_t instance,
                                   void** data, size_t* size, uint32_t* authentication) {
  *authentication = 0;
  for (const Section& section : sections_) {
    if (section.file == *name && section.type == type && instance-- == 0) {
      return Deliver(section.contents, data, size);
    }
  }
  return Status::NotFound;
}

Status FirmwareVolume::GetNextFile(void* key, efi::FileType* type, Guid* name, uint32_t* attributes,
                                   size_t* size) {
  const efi::FileType wanted = *type;
  for (size_t& next = *static_cast<size_t*>(key); next < sections_.size();) {
    const auto section = sections_.begin() + next++;
    *name = section->file;
    if (std::any_of(sections_.begin(), section,
                    [&](auto& earlier) { return earlier.file == *name; })) {
      continue;
    }
    uint32_t authentication = 0;
    IgnoreStatus(ReadFile(name, nullptr, size, type, attributes, &authentication),
                 "the fake goes on whatever this returns, as the firmware does");
    if (wanted == efi::FileType::All || wanted == *type) return Status::Success;
  }
  return Status::NotFound;
}

}  // namespace fake
