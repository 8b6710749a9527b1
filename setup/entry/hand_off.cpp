/*
 * Reads the boot mode and the update capsule from the hand-off blocks that the earlier firmware
 * phase left in memory. Both go through ListHobs, which collects the blocks of one type.
 * ReadBootMode uses the first hand-off block, while ReadUpdateCapsuleInfo tries the capsules in
 * turn until one passes IsUpdateCapsule.
 */
#include "setup/entry/hand_off.h"

#include "platform/byte_reader.h"
#include "platform/formats/update_capsule.h"
#include "platform/services.h"
#include "platform/variables.h"

namespace setup {
namespace {

constexpr Guid kDefaultWrapperGuid{"8DE62569-29CE-5767-84DE-655C56D8AB67"};
constexpr VariableId kWrapperGuid{u"FwUpdCapGuid", Guid{"8E99C26B-2C18-44CE-9F89-1D934857CEA2"}};

// Only the end block tells how long the list is.
std::vector<Bytes> ListHobs(efi::HobType type) {
  std::vector<Bytes> found;
  const auto* next = static_cast<const uint8_t*>(FindConfigurationTable(efi::kHobListGuid));
  while (const auto header = ReadAt<efi::HobHeader>(BytesAt(next, sizeof(efi::HobHeader)))) {
    // A length shorter than the header also ends the walk, as a length of 0 would keep it on the
    // same block forever.
    if (header->Type == efi::HobType::EndOfList || header->Length < sizeof *header) break;
    if (header->Type == type) found.push_back({next, header->Length});
    next += header->Length;
  }
  return found;
}

// A capsule without the wrapper comes back unchanged. A wrapper header that claims to be longer
// than the capsule gives empty bytes, which IsUpdateCapsule then refuses.
Bytes Unwrap(Bytes capsule, const Guid& wrapper) {
  const auto header = ReadAt<efi::CapsuleHeader>(capsule);
  if (!header || header->CapsuleGuid != wrapper) return capsule;
  return header->HeaderSize <= capsule.size() ? capsule.subspan(header->HeaderSize) : Bytes();
}

// The size in the header must cover the header and fit into the bytes at hand, which keeps the cut
// in ReadUpdateCapsuleInfo within range.
bool IsUpdateCapsule(Bytes capsule) {
  const auto header = ReadAt<efi::CapsuleHeader>(capsule);
  return header && header->CapsuleGuid == UpdateCapsuleHeader::kGuid &&
         header->CapsuleImageSize >= sizeof(*header) && header->CapsuleImageSize <= capsule.size();
}

}  // namespace

efi::BootMode ReadBootMode() {
  const std::vector<Bytes> blocks = ListHobs(efi::HobType::HandOff);
  const auto first = blocks.empty() ? std::nullopt : ReadAt<efi::HandOffHob>(blocks.front());
  // Without a hand-off block this counts as a normal full boot, so IsUpdateBoot says no.
  return first ? first->Mode : efi::BootMode::FullConfiguration;
}

bool IsUpdateBoot() {
  const efi::BootMode mode = ReadBootMode();
  return mode == efi::BootMode::FlashUpdate || mode == efi::BootMode::Recovery;
}

Bytes ReadUpdateCapsuleInfo() {
  const Guid wrapper = ReadVariable<Guid>(kWrapperGuid).value_or(kDefaultWrapperGuid);
  for (const Bytes block : ListHobs(efi::HobType::Capsule)) {
    const auto hob = ReadAt<efi::CapsuleHob>(block);
    if (!hob) continue;
    const Bytes capsule =
        Unwrap(BytesAt(reinterpret_cast<const void*>(hob->BaseAddress), hob->Length), wrapper);
    if (IsUpdateCapsule(capsule)) {
      // Drops whatever lies behind the image.
      return capsule.first(ReadAt<efi::CapsuleHeader>(capsule)->CapsuleImageSize);
    }
  }
  return {};
}

}  // namespace setup
