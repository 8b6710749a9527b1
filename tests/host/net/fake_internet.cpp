#include "tests/host/net/fake_internet.h"

#include <zlib.h>

#include <algorithm>

#include "platform/byte_writer.h"
#include "tests/host/fake/scheduler.h"

namespace fake {

std::vector<Internet::Datagram> Internet::Ask(const efi::Ipv4Address& server, Bytes query) {
  queries.push_back({server, ToVector(query), Scheduler::Get().now()});
  Datagram answer{.source = server};
  if (std::count(name_servers.begin(), name_servers.end(), server)) answer.bytes = Answer(query);
  if (tamper) return tamper(answer, query);
  if (answer.bytes.empty()) return {};
  return {answer};
}

ByteVector Internet::Answer(Bytes query) const {
  ByteWriter answer;
  answer.Append(query.first(2)).BigU16(0x8180).BigU16(1).BigU16(knows_names ? 2 : 0).U32(0);
  answer.Append(query.subspan(12));
  const uint8_t web[] = {3, 'w', 'e', 'b', 0};
  answer.BigU16(0xC00C).BigU16(5).BigU16(1).BigU32(60).BigU16(sizeof web).Append(web);
  answer.Append(web).BigU16(1).BigU16(1).BigU32(60).BigU16(4).Append(kWebServer);
  return answer.Take();
}

Internet::Response Internet::Get(const std::string& request) {
  requests.push_back(request);
  const auto page = pages.find(request.substr(4, request.find(" HTTP/") - 4));
  if (page != pages.end()) return page->second;
  return {{"HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno"}};
}

void Internet::Publish(const std::string& path, const std::string& body) {
  const std::string length = std::to_string(body.size());
  pages[path] = {{"HTTP/1.1 200 OK\r\nContent-Length: " + length + "\r\n\r\n" + body}};
}

std::string IndexGroup(const std::string& version, const std::string& path) {
  return "<version>\t" + version + "\r\n<release-date> 1/2/2021\r\n<path>\t" + path + "\r\n";
}

std::string Zip(const std::string& name, Bytes contents) {
  uLongf size = compressBound(contents.size());
  ByteVector wrapped(size);
  compress2(wrapped.data(), &size, contents.data(), contents.size(), 1);
  return ZipOfDeflated(name, Bytes(wrapped).subspan(2, size - 6),
                       crc32(0, contents.data(), contents.size()), contents.size());
}

std::string ZipOfDeflated(const std::string& name, Bytes deflated, uint32_t crc, uint32_t size) {
  ByteWriter zip;
  zip.U32(0x04034B50).U16(20).U16(0).U16(8).U32(0);
  zip.U32(crc).U32(deflated.size()).U32(size);
  zip.U16(name.size()).U16(3).Append(ElementBytes(name)).Fill(3).Append(deflated);
  return {zip.bytes().begin(), zip.bytes().end()};
}

}  // namespace fake
