#include "net/http/http_session.h"

#include <algorithm>

#include "net/ascii.h"
#include "net/http/chunked_body.h"
#include "net/http/http_message.h"

namespace net {
namespace {

// What the body begins with, as far as it came with the header.
void LogFirstBytes(Bytes body) {
  uint8_t first[4] = {};
  CopyBytes(first, body);
  NetDebugPrint("%x %x %x %x\n", first[0], first[1], first[2], first[3]);
}

}  // namespace

HttpSession::HttpSession(efi::Ipv4Address station, efi::Ipv4Address subnet_mask,
                         uint64_t largest_body, std::function<Status()> watch)
    : endpoints_{station, subnet_mask}, largest_body_(largest_body), watch_(std::move(watch)) {}

Status HttpSession::Connect(efi::Handle controller, efi::Ipv4Address server,
                            const efi::Ip4IpConfigData* routes) {
  if (!controller) return Status::Aborted;
  NetDebugPrint("HTTP Connect\n");
  endpoints_.remote = server;
  RETURN_IF_ERROR(connection_.Open(controller, endpoints_, routes));
  NetDebugPrint("HTTP Start\n");
  return Status::Success;
}

Status HttpSession::Disconnect() {
  NetDebugPrint("HTTP Disconnect\n");
  return connection_.Close();
}

Status HttpSession::Get(std::string_view host, std::string_view path) {
  if (const Result<std::string> request = BuildGetRequest(host, path)) {
    NetDebugPrint("HTTP request = %a\n", *request);
    if (IsOk(connection_.HttpTransmit(ElementBytes(*request)))) return Status::Success;
  }
  return LogFailure("GET Fail\n", kHttpFailure);
}

Result<Buffer> HttpSession::ReceiveFile() { return ReceiveFile(largest_body_); }

Result<Buffer> HttpSession::ReceiveFile(uint64_t largest_body) {
  NetDebugPrint("HTTP receive started\n");
  Result<Buffer> body = ReceiveResponse(largest_body);
  NetDebugPrint("HTTP receive ended = %r\n", body.status());
  progress_ = {};
  if (IsUnreadableAnswer(body.status()) || body.status() == kHttpBodyTooLarge) {
    ReleaseQuietly(connection_.Close());
    return body;
  }
  // A server that sent too little for too long is told apart from one that sent something wrong.
  constexpr Status kPassedOn[] = {Status::Success, efi::kConnectionFin, Status::Aborted,
                                  Status::Timeout};
  if (std::ranges::find(kPassedOn, body.status()) != std::end(kPassedOn)) return body;
  return kHttpFailure;
}

Result<Buffer> HttpSession::ReceiveResponse(uint64_t largest_body) {
  ASSIGN_OR_RETURN(TransferDeadline deadline, TransferDeadline::Start(largest_body));
  ByteVector start(HttpResponseHeader::kLargest);
  size_t filled = 0;
  Result<HttpResponseHeader> header = Status::NotReady;
  while (header.status() == Status::NotReady) {
    ASSIGN_OR_RETURN(const size_t count,
                     ReceiveSome(MutableBytes(start).subspan(filled), deadline));
    filled += count;
    header = HttpResponseHeader::Parse(AsText(Bytes(start).first(filled)));
  }
  RETURN_IF_ERROR(header);

  const Bytes early_bytes = Bytes(start).first(filled).subspan(header->size);
  if (header->framing == HttpResponseHeader::Framing::Chunked) {
    return ReceiveChunkedBody(early_bytes, largest_body, deadline);
  }
  if (header->content_length > largest_body) return kHttpBodyTooLarge;
  if (header->content_length > 0) LogFirstBytes(early_bytes);
  ASSIGN_OR_RETURN(Buffer body, Buffer::Allocate(header->content_length));
  const size_t early = CopyBytes(body, early_bytes);
  deadline.Count(early);
  RETURN_IF_ERROR(ReceiveBody(body, early, deadline));
  return body;
}

Status HttpSession::ReceiveBody(MutableBytes body, size_t received, TransferDeadline& deadline) {
  for (progress_ = {body.size(), received}; progress_.received < body.size();) {
    ASSIGN_OR_RETURN(const size_t count, ReceiveSome(body.subspan(progress_.received), deadline));
    deadline.Count(count);
    progress_.received += count;
    RETURN_IF_ERROR(Watch());
  }
  return Status::Success;
}

// Its length is not known until the last chunk: the body grows as it comes, to one segment more
// than the largest that is taken, so that a longer one is seen.
Result<Buffer> HttpSession::ReceiveChunkedBody(Bytes early, uint64_t largest_body,
                                               TransferDeadline& deadline) {
  constexpr size_t kRoom = HttpResponseHeader::kLargest;
  ChunkedBody chunks;
  Buffer body;
  size_t filled = 0;
  progress_ = {};
  while (!chunks.complete()) {
    if (body.size() - filled < kRoom) {
      const uint64_t wanted = std::max<uint64_t>(body.size() * 2, filled + kRoom);
      RETURN_IF_ERROR(body.Resize(std::min<uint64_t>(wanted, largest_body + kRoom)));
    }
    const MutableBytes space = body.bytes().subspan(filled);
    size_t count = CopyBytes(space, early);
    early = early.subspan(count);
    if (count == 0) {
      ASSIGN_OR_RETURN(count, ReceiveSome(space, deadline));
      RETURN_IF_ERROR(Watch());
    }
    ASSIGN_OR_RETURN(const size_t data, chunks.Decode(space.first(count)));
    deadline.Count(data);
    filled += data;
    progress_.received = filled;
    if (filled > largest_body) return kHttpBodyTooLarge;
  }
  IgnoreStatus(body.Resize(filled), "shrinking cannot fail");
  return body;
}

// The rest of the response would be taken for the next one's.
Status HttpSession::Watch() {
  const Status watched = watch_();
  if (IsError(watched)) {
    ReleaseQuietly(connection_.Close());
  }
  return watched;
}

Result<size_t> HttpSession::ReceiveSome(MutableBytes space, TransferDeadline& deadline) {
  const Result<size_t> count = connection_.Receive(space, [&] {
    RETURN_IF_ERROR(watch_());
    return deadline.HasPassed() ? Status::Timeout : Status::Success;
  });
  LogFailureAndGoOn("HTTP Receive Fail: %r\n", count.status());
  return count;
}

Status HttpSession::GetIndex(std::string_view host, std::string_view path) {
  index_ = {};
  const Status requested = Get(host, path);
  NetDebugPrint("Index request = %r\n", requested);
  RETURN_IF_ERROR(LogFailure("Index request failed\n", requested));

  const Result<Buffer> text = ReceiveFile(std::min(kLargestIndex, largest_body_));
  NetDebugPrint("Index received = %r\n", text.status());
  RETURN_IF_ERROR(text);
  NetDebugPrint("Index size = %d\n", text->size());

  index_ = ReadUpdateIndex(AsText(*text));
  NetDebugPrint("Index newest version = %04d\n", index_.newest.version);
  NetDebugPrint("Index newest folder = %s\n", index_.newest.folder);
  NetDebugPrint("Index newest name = %s\n", index_.newest.name);
  return Status::Success;
}

}  // namespace net
