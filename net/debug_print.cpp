/*
 * Formats log lines and hands them to the firmware's status code listener as debug codes.
 * LogFailure and LogAddress go through NetDebugPrint to ReportDebugText, which formats in wide
 * characters, narrows the result, cuts it to the buffer and reports it.
 */
#include "net/debug_print.h"

#include "platform/efi/status_code_string.h"
#include "platform/services.h"

namespace net {
namespace {

constexpr size_t kTextCapacity = 2008;
constexpr uint16_t kReportedSize = 276;
constexpr std::string_view kOverflowMarker = "... DEBUG BUFFER OVERFLOW!!!\n";

// One block, since a listener may copy as many bytes as the header reports.
struct DebugRecord {
  efi::StatusCodeStringData string;
  char text[kTextCapacity];
};

}  // namespace

Status ReportDebugText(std::string_view format, std::span<const FormatArgument> arguments) {
  auto* listener = LocateProtocol<efi::StatusCodeProtocol>();
  if (!listener) return Status::NotFound;

  std::string text = Narrow(FormatArguments(Widen(format), arguments));
  constexpr size_t kFull = kTextCapacity - 1;
  if (text.size() >= kFull) {
    // The marker's 29 characters leave 1978 of the text, 2007 together, and the last byte of the
    // buffer stays zero as the terminator.
    text.resize(kFull - kOverflowMarker.size());
    text += kOverflowMarker;
  }

  DebugRecord record{};
  // The string part points into the same record, so the record must not be copied or moved.
  record.string = {{sizeof(efi::StatusCodeData), kReportedSize, efi::StatusCodeStringData::kGuid},
                   efi::StatusCodeStringType::Ascii,
                   record.text};
  CopyBytes(AsMutableBytes(record.text), ElementBytes(text));
  return listener->ReportStatusCode(efi::kDebugCode, efi::kSoftwareUnspecified, 0, nullptr,
                                    &record.string.DataHeader);
}

Status LogFailure(std::string_view format, Status status) {
  if (IsError(status)) NetDebugPrint(format, status);
  return status;
}

void LogAddress(std::string_view format, const efi::Ipv4Address& address) {
  NetDebugPrint(format, address[0], address[1], address[2], address[3]);
}

Text FormatEachByte(TextView format, Bytes bytes) {
  Text text;
  // With a format such as "%x " this many bytes already overfill a log line, so more would be
  // formatted in vain.
  for (const uint8_t byte : bytes.first(std::min(bytes.size(), kTextCapacity))) {
    text += FormatWideString(format, byte);
  }
  return text;
}

}  // namespace net
