#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/bytes.h"
#include "platform/efi/network.h"
#include "platform/event.h"

namespace fake {

// The name servers and the web server beyond a fake network controller.
struct Internet {
  static constexpr efi::Ipv4Address kFallbackDns{192, 0, 2, 53};
  static constexpr efi::Ipv4Address kWebServer{198, 51, 100, 80};

  struct Query {
    efi::Ipv4Address server;
    ByteVector datagram;
    Duration time;
  };
  // A slow server: at most so many bytes at a time, and the next ones after the pause.
  struct Pace {
    size_t bytes;
    Duration pause;
  };
  struct Response {
    std::vector<std::string> segments;
    bool then_closes = false;
    std::optional<Pace> pace;
    // Sent again and again after the segments, for as long as anyone reads.
    std::string then_repeats;
  };

  // A datagram on its way to the asker.
  struct Datagram {
    ByteVector bytes;
    efi::Ipv4Address source;
    uint16_t source_port = 53;
  };
  // What a server that lies, or a stranger who gets in first, sends instead of the name server's
  // own answer, which is empty when the server is silent.
  using Tamper = std::function<std::vector<Datagram>(const Datagram& answer, Bytes query)>;
  // A stranger who sends one datagram again and again, ahead of all others, every 10 ms until
  // `until` on the clock.
  struct Flood {
    Datagram datagram;
    Duration until;
  };

  // Every name is an alias of the web server. None when nobody answers.
  std::vector<Datagram> Ask(const efi::Ipv4Address& server, Bytes query);
  ByteVector Answer(Bytes query) const;

  // A 404 for a path that is not among the pages.
  Response Get(const std::string& request);

  void Publish(const std::string& path, const std::string& body);

  std::vector<efi::Ipv4Address> name_servers = {kFallbackDns};
  bool knows_names = true;
  Tamper tamper;
  std::optional<Flood> flood;
  std::map<std::string, Response> pages;

  std::vector<Query> queries;
  std::vector<std::string> requests;
  int connections = 0;
};

std::string IndexGroup(const std::string& version, const std::string& path);

// An archive with one deflated member.
std::string Zip(const std::string& name, Bytes contents);
// The same, from the member's deflated data, its CRC-32 and its size.
std::string ZipOfDeflated(const std::string& name, Bytes deflated, uint32_t crc, uint32_t size);

}  // namespace fake
