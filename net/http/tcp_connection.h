#pragma once

#include "net/stack/completion.h"
#include "net/stack/endpoints.h"
#include "platform/efi/tcp4.h"

namespace net {

// One connection to a web server, through a TCP child. An operation that gets nowhere for thirty
// seconds fails with Timeout and drops the connection.
class TcpConnection {
 public:
  TcpConnection();

  Status Open(efi::Handle controller, const Endpoints& endpoints,
              const efi::Ip4IpConfigData* routes);

  Status HttpTransmit(Bytes data);

  // The number of bytes stored, or efi::kConnectionFin. Calls `watch` while it waits: an error
  // from it ends the wait, and the connection, with that error.
  Result<size_t> Receive(MutableBytes space, const std::function<Status()>& watch);

  // Says goodbye to the server if it can; the child is gone either way.
  Status Close();

 private:
  Status Configure(const Endpoints& endpoints);
  Status Connect();
  Status Await(const efi::CompletionToken& token, Duration limit,
               const std::function<Status()>& watch = {});

  Completion completion_;
  ServiceChild<efi::Tcp4Protocol> tcp_;
};

}  // namespace net
