#include "platform/status_code.h"

#include "platform/services.h"

void ReportStatusCode(uint32_t type, uint32_t value, const efi::StatusCodeData* data) {
  if (auto* listener = LocateProtocol<efi::StatusCodeProtocol>()) {
    IgnoreStatus(listener->ReportStatusCode(type, value, 0, nullptr, data),
                 "a listener that refuses a report has nowhere to send it");
  }
}

void Halt(uint32_t error_value) {
  ReportStatusCode(efi::kErrorCode | efi::kErrorUnrecovered, error_value);
  for (;;) asm volatile("cli; hlt");
}
