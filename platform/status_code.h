#pragma once

#include "platform/efi/status_code.h"

// Tells the board's status code listener, if it has one.
void ReportStatusCode(uint32_t type, uint32_t value, const efi::StatusCodeData* data = nullptr);

inline void ReportProgress(uint32_t value) { ReportStatusCode(efi::kProgressCode, value); }
inline void ReportError(uint32_t value) {
  ReportStatusCode(efi::kErrorCode | efi::kErrorMajor, value);
}

// Reports that the program cannot go on, and stops the processor.
[[noreturn]] void Halt(uint32_t error_value);
