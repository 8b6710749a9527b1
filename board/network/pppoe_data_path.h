#pragma once

#include <deque>

#include "platform/bytes.h"
#include "platform/efi/simple_network.h"
#include "platform/event.h"

namespace board {

// Stands between the stock network stack and the controllers. While the network client publishes a
// PPPoE session, the stack's IPv4 travels inside it; the stack goes on believing in plain Ethernet.
class PppoeDataPath {
 public:
  void Install();

 private:
  using Network = efi::SimpleNetworkProtocol;

  // A frame that went out in place of the caller's.
  struct Substitute {
    ByteVector frame;
    void* original;
  };
  struct Controller {
    Network* network;
    Network stock;
    std::vector<Substitute> substitutes;
    std::deque<void*> never_sent;
    std::deque<ByteVector> arp_replies;
  };

  void AdoptControllers();
  Controller& Find(Network* network);

  Status GetStatus(Network* network, uint32_t* interrupts, void** sent_buffer);
  Status Transmit(Network* network, size_t header_size, size_t size, void* buffer,
                  efi::MacAddress* source, efi::MacAddress* destination, uint16_t* type);
  Status Receive(Network* network, size_t* header_size, size_t* size, void* buffer,
                 efi::MacAddress* source, efi::MacAddress* destination, uint16_t* type);
  static Status SendInstead(Controller& controller, ByteVector frame, void* original);
  static Status NextFrame(Controller& controller, size_t* size, void* buffer);

  Event controller_arrival_;
  std::deque<Controller> controllers_;
};

}  // namespace board
