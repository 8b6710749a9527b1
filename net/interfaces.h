#pragma once

#include "platform/efi/network.h"

// The five protocols through which the network client is driven. Their GUIDs and the order and
// kinds of their members are binding, as other drivers find and call them; the C++ names are ours.
// Sessions belong to the client: an Init call ends the one of its kind before it.
namespace net {

class DnsSession;
class HttpSession;
class PppoeService;

// The controllers that carry a service, as a pool block for the caller to free.
template <typename Interface>
using DeviceHandleFunction = Status(EFIAPI*)(Interface*, size_t* count, efi::Handle** handles);

// A wired connection with an address from DHCP.
struct CableProtocol {
  static constexpr Guid kGuid{"AD5308BB-8507-4A42-A917-45370EDBCFFB"};

  efi::Handle ImageHandle;
  DeviceHandleFunction<CableProtocol> DeviceHandle;

  // The route table that `address` is given lasts until the next call.
  Status(EFIAPI* Start)(CableProtocol*, efi::Handle controller, efi::Ip4IpConfigData* address);

  // Leaves the lease as it is.
  Status(EFIAPI* Stop)(CableProtocol*);
};

struct PppoeConfig {
  static constexpr size_t kLongestText = 40;

  char LoginName[kLongestText + 1];
  char LoginPassword[kLongestText + 1];
};

struct PppoeProtocol {
  static constexpr Guid kGuid{"22F737C9-F55B-4DAF-AC4E-D75EB60FE65A"};

  efi::Handle ImageHandle;
  efi::Handle ControllerHandle;
  DeviceHandleFunction<PppoeProtocol> DeviceHandle;
  Status(EFIAPI* Init)(PppoeProtocol*, efi::Handle controller, PppoeService** service,
                       const PppoeConfig* config);
  Status(EFIAPI* Discovery)(PppoeProtocol*, PppoeService*);
  Status(EFIAPI* Session)(PppoeProtocol*, PppoeService*, efi::Ipv4Address* local,
                          efi::Ipv4Address* primary_dns);
  Status(EFIAPI* Stop)(PppoeProtocol*, PppoeService*);
};

// What a look-up gives for an answer that fails its checks. It is no error: test for Success.
inline constexpr Status kDnsAnswerRefused{1};

struct DnsProtocol {
  static constexpr Guid kGuid{"523E5D4F-0EEA-44E3-9513-D15B92D20F96"};

  efi::Handle ImageHandle;
  efi::Handle ControllerHandle;
  DeviceHandleFunction<DnsProtocol> DeviceHandle;

  // Takes the two addresses of NetworkClient::SetDnsAddresses.
  Status(EFIAPI* Init)(DnsProtocol*, DnsSession** session, const efi::Ipv4Address* subnet_mask);
  Status(EFIAPI* Connect)(DnsProtocol*, efi::Handle controller, const efi::Ip4IpConfigData* routes,
                          DnsSession*);

  // The address found is the one that the next Connect goes to.
  Status(EFIAPI* GetIpByName)(DnsProtocol*, DnsSession*, const char* host);
  Status(EFIAPI* GetIndexIpByName)(DnsProtocol*, DnsSession*);
};

struct HttpProtocol {
  static constexpr Guid kGuid{"91B026B9-6411-4E82-8426-3AB17C27FC56"};

  efi::Handle ImageHandle;
  efi::Handle ControllerHandle;
  HttpSession* Session;
  DeviceHandleFunction<HttpProtocol> DeviceHandle;

  // Always succeeds, but writes `address` only for a dotted quad.
  Status(EFIAPI* TextToIp)(const char16_t* text, efi::Ipv4Address* address);
  Status(EFIAPI* Init)(HttpProtocol*, HttpSession** session, const efi::Ipv4Address* station,
                       const efi::Ipv4Address* subnet_mask);
  Status(EFIAPI* Connect)(HttpProtocol*, efi::Handle controller, const efi::Ip4IpConfigData* routes,
                          HttpSession*);
  Status(EFIAPI* GetIndex)(HttpProtocol*, HttpSession*, const char* host, const char* path);
  efi::Unused Reserved;
  Status(EFIAPI* Disconnect)(HttpProtocol*, HttpSession*);
};

struct DownloadProtocol {
  static constexpr Guid kGuid{"F43B7AC1-F230-4037-B208-095D64858CB6"};

  HttpSession* Session;

  // With `unzip` it gives the image, which is the client's and lasts until the next download.
  Status(EFIAPI* DownloadFile)(DownloadProtocol*, const char* host, const char* path, bool unzip,
                               bool copy_to_usb, void** rom, size_t* rom_size);
  Status(EFIAPI* GetDownloadProgress)(DownloadProtocol*, uint64_t* content_length,
                                      uint64_t* received);

  // The name under which a download is copied: that of the last member unzipped.
  const char16_t* FileName;
};

}  // namespace net
