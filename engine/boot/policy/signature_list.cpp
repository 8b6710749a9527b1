#include "engine/boot/policy/signature_list.h"

#include <algorithm>

#include "platform/byte_reader.h"

namespace boot {
namespace {

constexpr size_t kMaxDatabaseSize = 0x20000;
constexpr size_t kMinListSize = 45;

constexpr Guid kX509{"A5C059A1-94E4-4AA7-87B5-AB155C2BF072"};
constexpr Guid kRsa2048{"3C5766E8-269C-4E34-AA14-ED776E85B3B6"};
constexpr Guid kKnownTypes[] = {
    kX509,
    kRsa2048,
    Guid{"3BD2A492-96C0-4079-B420-FCF98EF103ED"},  // X.509 by SHA-256
    Guid{"7076876E-80C2-4EE6-AAD2-28B349A6865B"},  // X.509 by SHA-384
    Guid{"446DBF63-2502-4CDA-BCFA-2465D2B0FE9D"},  // X.509 by SHA-512
    Guid{"C1C41626-504C-4092-ACA9-41F936934328"},  // SHA-256
    Guid{"E2B36190-879B-4A3D-AD8D-F2E7BBA32784"},  // RSA-2048 over SHA-256
    Guid{"67F8444F-8743-48F1-A328-1EAAB8736080"},  // RSA-2048 over SHA-1
    Guid{"452E8CED-DFFF-4B8C-AE01-5118862E682C"},  // Managed outside the firmware
};

struct ListHeader {
  Guid type;
  uint32_t list_size;
  uint32_t header_size;
  uint32_t signature_size;
};
static_assert(sizeof(ListHeader) == 28);

bool IsWellFormed(const ListHeader& header) {
  return std::count(std::begin(kKnownTypes), std::end(kKnownTypes), header.type) &&
         header.list_size >= kMinListSize && header.header_size == 0 && header.signature_size != 0;
}

}  // namespace

Bytes SignatureList::FirstSignature() const {
  if (signature_size < sizeof(Guid) || signature_size > signatures.size()) return {};
  return signatures.first(signature_size).subspan(sizeof(Guid));
}

bool SignatureList::HoldsPublicKeys() const { return type == kX509 || type == kRsa2048; }

Result<std::vector<SignatureList>> ValidateSignatureList(Bytes database) {
  if (database.size() > kMaxDatabaseSize) return Status::SecurityViolation;
  std::vector<SignatureList> lists;
  for (size_t offset = 0; const auto header = ReadAt<ListHeader>(database, offset);) {
    const std::optional<Bytes> list = Slice(database, offset, header->list_size);
    if (!list) break;
    if (!IsWellFormed(*header)) return Status::SecurityViolation;
    lists.push_back({offset, list->size(), header->type, header->signature_size,
                     list->subspan(sizeof *header)});
    offset += list->size();
  }
  return lists;
}

}  // namespace boot
