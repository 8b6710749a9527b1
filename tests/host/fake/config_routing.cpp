/*
 * Routes HII configuration strings and converts them to and from blocks of bytes. Extract and
 * Route find the driver that the string's PATH names and pass the call on; BlockToConfig and
 * ConfigToBlock do their work here, without a driver. Both converters parse with BlocksOf, whose
 * blocks hold views into the caller's string, so that string must outlive them. `progress` is set
 * to the string's start before anything can fail, and a converter moves it to the end once the
 * blocks are handled.
 */
#include "tests/host/fake/config_routing.h"

#include <algorithm>

#include "platform/device_path.h"
#include "platform/format.h"
#include "platform/pool.h"
#include "platform/services.h"

namespace fake {
namespace {

// One "&OFFSET=..&WIDTH=.." of a configuration string, with its "&VALUE=.." if it has one.
struct Block {
  TextView request;
  uint64_t offset;
  uint64_t width;
  std::optional<TextView> value;
};

// Takes "KEY=value" off the front of `text`.
std::optional<TextView> TakeField(TextView& text, TextView key) {
  // The search for the closing '&' starts after the key, which may begin with one itself. Key
  // "&OFFSET=" on "&OFFSET=10&WIDTH=2" gives "10" and leaves "&WIDTH=2"; with no further '&' the
  // value runs to the end.
  if (!text.starts_with(key)) return std::nullopt;
  const TextView value = text.substr(key.size(), text.find(u'&', key.size()) - key.size());
  text.remove_prefix(key.size() + value.size());
  return value;
}

TextView HeaderOf(TextView text) { return text.substr(0, text.find(u"&OFFSET=")); }

Result<std::vector<Block>> BlocksOf(TextView text) {
  std::vector<Block> blocks;
  text.remove_prefix(HeaderOf(text).size());
  while (!text.empty() && !text.starts_with(u"&GUID=")) {
    const TextView start = text;
    const auto offset = ParseUnsigned(TakeField(text, u"&OFFSET=").value_or(u""), 16);
    const auto width = ParseUnsigned(TakeField(text, u"&WIDTH=").value_or(u""), 16);
    if (!offset || !width) return Status::InvalidParameter;
    // This is what was consumed so far: offset and width, but not the value, which is taken
    // afterwards.
    const TextView request = start.substr(0, start.size() - text.size());
    blocks.push_back({request, *offset, *width, TakeField(text, u"&VALUE=")});
  }
  return blocks;
}

// In the order written; an odd first digit is a byte of its own.
ByteVector HexBytes(TextView digits) {
  ByteVector bytes;
  for (size_t length = 2 - digits.size() % 2; !digits.empty(); length = 2) {
    bytes.push_back(ParseUnsigned(digits.substr(0, length), 16).value_or(0));
    digits.remove_prefix(length);
  }
  return bytes;
}

Result<const efi::HiiConfigAccessProtocol*> AddresseeOf(TextView text) {
  // Both fields must be present in this order, but their values are not compared: the path alone
  // picks the driver.
  if (!TakeField(text, u"GUID=") || !TakeField(text, u"&NAME=")) return Status::InvalidParameter;
  ASSIGN_OR_RETURN(const DevicePath path,
                   DevicePath::Parse(HexBytes(TakeField(text, u"&PATH=").value_or(u""))));
  ASSIGN_OR_RETURN(const LocatedDevice device,
                   LocateDevicePath(efi::HiiConfigAccessProtocol::kGuid, path));
  return HandleProtocol<efi::HiiConfigAccessProtocol>(device.handle);
}

}  // namespace

void ConfigRouting::Install() {
  protocol_ = {.ExtractConfig = FAKE_MEMBER(ConfigRouting::Extract),
               .RouteConfig = FAKE_MEMBER(ConfigRouting::Route),
               .BlockToConfig = FAKE_MEMBER(ConfigRouting::BlockToConfig),
               .ConfigToBlock = FAKE_MEMBER(ConfigRouting::ConfigToBlock)};
  IgnoreStatus(InstallProtocol(protocol_),
               "the fake goes on whatever this returns, as the firmware does");
}

Status ConfigRouting::Extract(const char16_t* request, const char16_t** progress,
                              char16_t** results) {
  *progress = request;
  ASSIGN_OR_RETURN(const auto* driver, AddresseeOf(TextAt(request)));
  return driver->ExtractConfig(driver, request, progress, results);
}

Status ConfigRouting::Route(const char16_t* configuration, const char16_t** progress) {
  *progress = configuration;
  ASSIGN_OR_RETURN(const auto* driver, AddresseeOf(TextAt(configuration)));
  return driver->RouteConfig(driver, configuration, progress);
}

Status ConfigRouting::BlockToConfig(const char16_t* request, const uint8_t* data, size_t size,
                                    char16_t** configuration, const char16_t** progress) {
  *progress = request;
  if (!request || !data) return Status::InvalidParameter;
  ASSIGN_OR_RETURN(const std::vector<Block> blocks, BlocksOf(request));
  Text answer(HeaderOf(request));
  for (const Block& block : blocks) {
    if (block.value) return Status::InvalidParameter;
    if (!FitsWithin(block.offset, block.width, size)) return Status::DeviceError;
    answer.append(block.request).append(u"&VALUE=");
    // The block holds a number lowest byte first and the string shows it highest digit first:
    // bytes 34 12 become "1234".
    for (size_t i = block.width; i-- > 0;)
      answer += FormatWideString(u"%02x", data[block.offset + i]);
  }
  *configuration = CopyToPool(answer).release();
  *progress += TextView(request).size();
  return Status::Success;
}

Status ConfigRouting::ConfigToBlock(const char16_t* configuration, uint8_t* data, size_t* size,
                                    const char16_t** progress) {
  *progress = configuration;
  if (!configuration) return Status::InvalidParameter;
  ASSIGN_OR_RETURN(const std::vector<Block> blocks, BlocksOf(configuration));
  size_t end = 0;
  for (const Block& block : blocks) {
    if (!block.value) return Status::InvalidParameter;
    // Counted before a block can be skipped, so a call with no data or too little room still
    // learns the size it needs.
    end = std::max(end, block.offset + block.width);
    if (!data || !FitsWithin(block.offset, block.width, *size)) continue;
    ByteVector value = HexBytes(*block.value);
    // "1234" with width 4 is parsed as 12 34, reversed to 34 12 and padded to 34 12 00 00. A value
    // longer than the width loses its highest bytes.
    std::reverse(value.begin(), value.end());
    value.resize(block.width);
    CopyBytes({data + block.offset, block.width}, value);
  }
  *progress += TextView(configuration).size();
  // Must be worked out before *size is overwritten. One block at offset 4 with width 2 makes `end`
  // 6: given 8 bytes, *size becomes 5, the offset of the last byte; given 4, it becomes 6, the
  // size needed.
  const bool fits = end <= *size;
  *size = fits ? end - 1 : end;
  return !fits ? Status::BufferTooSmall : data ? Status::Success : Status::InvalidParameter;
}

}  // namespace fake
