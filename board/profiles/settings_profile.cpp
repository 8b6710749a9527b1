#include "board/profiles/settings_profile.h"

#include "build_settings.h"
#include "platform/byte_reader.h"
#include "platform/byte_writer.h"
#include "platform/hardware.h"
#include "platform/services.h"
#include "platform/singleton.h"
#include "platform/variables.h"
#include "platform/variables/fan_settings.h"
#include "platform/variables/network_stack.h"
#include "platform/variables/overclock_mode.h"
#include "platform/variables/setup_variable.h"

namespace board {
namespace {

// A profile is this header, the variables below in their order, and the CRC-32 of all that.
struct Header {
  Guid format;
  char16_t model[32];
  uint32_t processor_family;
};

constexpr Guid kFormat{"0D7C41B8-6E23-4F95-A1C4-83B5F92E607D"};

// No password is among them, and no boot order: those belong to one machine.
constexpr VariableId kVariables[] = {IdOf<SetupVariable>(), IdOf<FanSettings>(), IdOf<FanPresets>(),
                                     IdOf<OverclockMode>(), IdOf<NetworkStackSettings>()};

struct LastSaved {
  ByteVector profile;
};

Header HeaderOfThisMachine() {
  constexpr uint32_t kSignatureLeaf = 1;
  constexpr uint32_t kFamilyBits = 0x0FF00F00;
  Header header{.format = kFormat,
                .processor_family = Hardware::Cpuid(kSignatureLeaf).eax & kFamilyBits};
  StoreTextInField(AsMutableBytes(header.model), build_settings::kBoardModel);
  return header;
}

Result<std::vector<MutableBytes>> FindEditedValues() {
  const auto* services = LocateProtocol<SetupServicesProtocol>();
  if (!services) return Status::NotFound;
  std::vector<MutableBytes> values;
  for (const VariableId& id : kVariables) {
    void* data = nullptr;
    size_t size = 0;
    RETURN_IF_ERROR(services->FindCachedVariable(id.name, &id.guid, &data, &size));
    values.push_back(MutableBytesAt(data, size));
  }
  return values;
}

ByteVector Save(std::span<const MutableBytes> values) {
  ByteWriter profile;
  profile.Write(HeaderOfThisMachine());
  for (const Bytes value : values) profile.Append(value);
  return profile.U32(Crc32(profile.bytes())).Take();
}

ProfileVerdict Load(Bytes profile, std::span<const MutableBytes> values) {
  if (profile.size() < sizeof(Header) + sizeof(uint32_t)) return ProfileVerdict::Damaged;
  const Bytes covered = profile.first(profile.size() - sizeof(uint32_t));
  if (ReadAt<uint32_t>(profile, covered.size()) != Crc32(covered)) return ProfileVerdict::Damaged;

  ByteReader reader(covered);
  const auto header = reader.Read<Header>();
  const Header own = HeaderOfThisMachine();
  if (header.format != own.format || !SameBytes(AsBytes(header.model), AsBytes(own.model)) ||
      profile.size() != Save(values).size()) {
    return ProfileVerdict::OtherPlatform;
  }
  if (header.processor_family != own.processor_family) return ProfileVerdict::OtherProcessor;

  for (const MutableBytes value : values) CopyBytes(value, reader.Take(value.size()));
  return ProfileVerdict::Done;
}

}  // namespace

ProfileVerdict EFIAPI HandleProfile(ProfileRequest request, size_t* size, void** buffer) {
  constexpr ProfileVerdict kFailed{-4};
  const Result<std::vector<MutableBytes>> values = FindEditedValues();
  if (!values || !size || !buffer) return kFailed;
  if (request == ProfileRequest::Load) return Load(BytesAt(*buffer, *size), *values);

  ByteVector& profile = Singleton<LastSaved>().profile;
  profile = Save(*values);
  *size = profile.size();
  *buffer = profile.data();
  return ProfileVerdict::Done;
}

void LaunchProfilePage() {
  const auto* services = LocateProtocol<SetupServicesProtocol>();
  if (services)
    IgnoreStatus(services->LaunchOcProfile(HandleProfile),
                 "a profile tool that refuses to open leaves the screen as it was");
}

}  // namespace board
