#include "board/boot/security_devices.h"

#include "board/boot/board_variables.h"
#include "board/chipset/registers.h"
#include "platform/byte_writer.h"
#include "platform/digest.h"
#include "platform/protocols/hash.h"
#include "platform/protocols/tpm_data.h"
#include "platform/services.h"

namespace board {
namespace {

constexpr uint64_t kTpmAccessRegister = 0xFED40000;
constexpr uint8_t kTpmRegistersValid = 0x81;
constexpr uint32_t kSha1Bank = 0x1;
constexpr uint32_t kSha256Bank = 0x2;

constexpr TpmDataProtocol kTpm{.support = 1,
                               .state = 1,
                               .hardware_status = 1,
                               .enabled_status = 1,
                               .active_status = 1,
                               .version2_device = 1,
                               .supported_pcr_banks = kSha1Bank | kSha256Bank};

constexpr Guid kX509{"A5C059A1-94E4-4AA7-87B5-AB155C2BF072"};

// Not real certificates. The first two are the ones that the driver's build settings point out.
constexpr std::pair<const char16_t*, std::string_view> kDefaultKeys[] = {
    {u"PKDefault", "VELLUM test platform key, do not trust"},
    {u"KEKDefault", "VELLUM test exchange key, do not trust"},
    {u"dbDefault", "VELLUM sample signing key, signs nothing"}};

Status EFIAPI Hash(HashProtocol*, const Guid* algorithm, size_t count,
                   const HashProtocol::Element* elements, uint8_t* digest) {
  if (*algorithm != HashProtocol::kSha256) return Status::Unsupported;
  ByteWriter message;
  for (const HashProtocol::Element& element : std::span(elements, count)) {
    message.Append(BytesAt(element.data, element.size));
  }
  CopyBytes({digest, sizeof(Sha256Digest)}, Sha256({message.bytes()}));
  return Status::Success;
}

constexpr HashProtocol kHashEngine{Hash};

ByteVector SignatureListOf(Bytes certificate) {
  ByteWriter list;
  list.Write(kX509).U32(0).U32(0).U32(sizeof(Guid) + certificate.size());
  list.Write(kPrivateGuid).Append(certificate).Patch<uint32_t>(sizeof(Guid), list.size());
  return list.Take();
}

}  // namespace

void InstallSecurityDevices() {
  ChipsetRegisters().Map(RegisterSpace::Memory, kTpmAccessRegister, 1,
                         [](uint64_t, size_t) { return kTpmRegistersValid; });
  WriteVariableIfPossible(kPcrBitmapVariable, kVolatileBootVariable, AsBytes(kSha256Bank));
  InstallFixedProtocol(kTpm);
  InstallFixedProtocol(kHashEngine);

  if (!OptionalStandIns::Read().default_keys) return;
  for (const auto& [name, certificate] : kDefaultKeys) {
    WriteVariableIfPossible(GlobalVariable(name), kVolatileRuntimeVariable,
                            SignatureListOf(ElementBytes(certificate)));
  }
}

}  // namespace board
