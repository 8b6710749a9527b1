#pragma once

#include "net/download/update_index.h"
#include "net/http/tcp_connection.h"
#include "net/http/transfer_deadline.h"
#include "platform/buffer.h"

namespace net {

// Both are 0 outside a transfer.
struct TransferProgress {
  uint64_t content_length = 0;
  uint64_t received = 0;
};

// Fetches files, one after the other, over one connection that stays open.
class HttpSession {
 public:
  // `watch` is called again and again while a response is awaited or arrives; an error from it
  // ends the transfer with that error.
  // A body longer than `largest_body` is refused, as soon as its header says so or as soon as
  // that much has come.
  HttpSession(efi::Ipv4Address station, efi::Ipv4Address subnet_mask, uint64_t largest_body,
              std::function<Status()> watch);

  Status Connect(efi::Handle controller, efi::Ipv4Address server,
                 const efi::Ip4IpConfigData* routes);
  Status Disconnect();

  // Both fail with kHttpFailure, or with efi::kConnectionFin when the server closes too early; a
  // response that takes longer than TransferDeadline allows, or that stays silent for longer than
  // one receive may wait, fails with Timeout, one that the watch ends, with the watch's error, and
  // one that cannot be read or is too long, with its refusal (http_message.h). All but the first
  // two drop the connection, whose rest would be taken for the next response.
  Status Get(std::string_view host, std::string_view path);
  Result<Buffer> ReceiveFile();

  // Fetches the update index, which index() then holds, as ReceiveFile would, but bounded by what
  // an index can be (kLargestIndex) and watched in the same way. It fails as ReceiveFile does and
  // then holds an empty index.
  Status GetIndex(std::string_view host, std::string_view path);
  const UpdateIndex& index() const { return index_; }

  const TransferProgress& progress() const { return progress_; }

 private:
  Result<Buffer> ReceiveFile(uint64_t largest_body);
  Result<Buffer> ReceiveResponse(uint64_t largest_body);
  Status ReceiveBody(MutableBytes body, size_t received, TransferDeadline& deadline);
  Result<Buffer> ReceiveChunkedBody(Bytes early, uint64_t largest_body, TransferDeadline& deadline);
  Status Watch();
  Result<size_t> ReceiveSome(MutableBytes space, TransferDeadline& deadline);

  Endpoints endpoints_;
  uint64_t largest_body_;
  std::function<Status()> watch_;
  TcpConnection connection_;
  TransferProgress progress_;
  UpdateIndex index_;
};

}  // namespace net
