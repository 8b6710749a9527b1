#include "board/chipset/debug_port.h"

#include "board/replace_protocol.h"
#include "platform/debug_console.h"
#include "platform/efi/status_code_string.h"
#include "platform/entry.h"
#include "platform/format.h"

namespace board {
namespace {

void WriteDebugText(std::string_view text) {
  if (text.ends_with('\n')) text.remove_suffix(1);
  WriteDebugLine(Widen(text));
}

}  // namespace

void DebugPort::Install() {
  firmware_listener_ = LocateProtocol<efi::StatusCodeProtocol>();
  protocol_ = {PROTOCOL_FUNCTION(DebugPort::Report)};
  IgnoreStatus(ReplaceProtocol(protocol_),
               "without it the debug lines go nowhere, and there is nowhere to say so");
}

Status DebugPort::Report(uint32_t type, uint32_t value, uint32_t instance, const Guid* caller,
                         const efi::StatusCodeData* data) {
  if (const char* text = efi::AsciiOf(data)) {
    WriteDebugText(text);
  } else {
    WriteDebugLine(FormatWideString(u"status %08X %08X", type, value));
  }
  if (!firmware_listener_) return Status::Success;
  return firmware_listener_->ReportStatusCode(type, value, instance, caller, data);
}

}  // namespace board
