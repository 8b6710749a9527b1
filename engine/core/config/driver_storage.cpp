#include "engine/core/config/driver_storage.h"

#include "engine/core/browser/callback_context.h"
#include "engine/core/builder/hii_formsets.h"
#include "engine/core/config/config_string.h"
#include "engine/core/model/setup_data.h"
#include "platform/byte_reader.h"
#include "platform/device_path.h"
#include "platform/pool.h"
#include "platform/services.h"

namespace engine {
namespace {

// A network adapter's store that is never written back.
constexpr TextView kUndiStoreName = u"UndiNVData";
constexpr Guid kUndiStoreGuid{"A31ABB16-C627-475B-988E-7EE0776740F3"};

// Where requests for a variable go, and how they begin.
struct Address {
  efi::Handle driver;
  Text prefix;
};

Result<Address> AddressOf(const VariableRecord& record) {
  if (!record.handle) return Status::NotFound;
  ASSIGN_OR_RETURN(const efi::Handle driver, GetDriverHandle(record.handle));
  const Result<DevicePath> path = DevicePath::OfHandle(driver);
  if (!path) return Status::NotFound;
  return Address{driver, BuildConfigHeader(record.guid, record.name, path->bytes()) + u'&'};
}

// Config Routing and Config Access are asked in the same way.
template <typename Protocol>
Result<Text> Extract(Protocol* protocol, const Text& request) {
  if (!protocol) return Status::NotFound;
  const char16_t* progress = nullptr;
  char16_t* answer = nullptr;
  RETURN_IF_ERROR(protocol->ExtractConfig(protocol, request.c_str(), &progress, &answer));
  const Text text = TakePoolText(answer);
  ASSIGN_OR_RETURN(const TextView body, GetConfigBody(text));
  return Text(body);
}

Result<ByteVector> ExtractNameValue(const Address& address, TextView name, size_t width) {
  ASSIGN_OR_RETURN(const Text body,
                   Extract(HandleProtocol<efi::HiiConfigAccessProtocol>(address.driver),
                           address.prefix + Text(name)));
  return ParseNameValue(body, name, width);
}

Result<ByteVector> ExtractBlock(const Address& address, size_t offset, size_t width) {
  ASSIGN_OR_RETURN(const Text body, Extract(LocateProtocol<efi::HiiConfigRoutingProtocol>(),
                                            address.prefix + FormatBlockRequest(offset, width)));
  // Some drivers answer with their whole store, or in pieces, whatever was asked.
  ASSIGN_OR_RETURN(const auto blocks, ParseBlocks(body, UINT16_MAX));
  ByteVector store(offset + width);
  for (const ConfigBlock& block : blocks) {
    if (block.offset >= store.size()) continue;
    CopyBytes(MutableBytes(store).subspan(block.offset), block.value);
  }
  return ToVector(Bytes(store).subspan(offset));
}

}  // namespace

Result<ByteVector> ExtractQuestionConfig(VariableIndex index, size_t offset, size_t width) {
  const VariableRecord* record = FindVariable(index);
  if (!record || width == 0) return Status::InvalidParameter;
  ASSIGN_OR_RETURN(const Address address, AddressOf(*record));

  const CallbackScope scope({record->handle, index});
  return record->name_value ? ExtractNameValue(address, record->name, width)
                            : ExtractBlock(address, offset, width);
}

Status RouteVariableConfig(VariableIndex index, Bytes value) {
  const VariableRecord* record = FindVariable(index);
  if (!record) return Status::InvalidParameter;
  if (record->name == kUndiStoreName && record->guid == kUndiStoreGuid) return Status::Success;
  ASSIGN_OR_RETURN(const Address address, AddressOf(*record));

  const CallbackScope scope({record->handle, index});
  return RouteConfig(address.prefix + (record->name_value
                                           ? FormatNameValue(record->name, value) + u'&'
                                           : FormatBlock(0, value)));
}

Status RouteConfig(const Text& configuration) {
  auto* routing = LocateProtocol<efi::HiiConfigRoutingProtocol>();
  if (!routing) return Status::NotFound;
  const CallbackScope scope;
  const char16_t* progress = nullptr;
  return routing->RouteConfig(routing, configuration.c_str(), &progress);
}

}  // namespace engine
