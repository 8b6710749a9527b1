#include "platform/status.h"

#include <iterator>

namespace {

constexpr std::string_view kWarningNames[] = {"EFI_SUCCESS", "EFI_WARN_UNKNOWN_GLYPH",
                                              "EFI_WARN_DELETE_FAILURE", "EFI_WARN_WRITE_FAILURE",
                                              "EFI_WARN_BUFFER_TOO_SMALL"};

constexpr std::string_view kErrorNames[] = {"",
                                            "EFI_LOAD_ERROR",
                                            "EFI_INVALID_PARAMETER",
                                            "EFI_UNSUPPORTED",
                                            "EFI_BAD_BUFFER_SIZE",
                                            "EFI_BUFFER_TOO_SMALL",
                                            "EFI_NOT_READY",
                                            "EFI_DEVICE_ERROR",
                                            "EFI_WRITE_PROTECTED",
                                            "EFI_OUT_OF_RESOURCES",
                                            "EFI_VOLUME_CORRUPTED",
                                            "EFI_VOLUME_FULL",
                                            "EFI_NO_MEDIA",
                                            "EFI_MEDIA_CHANGED",
                                            "EFI_NOT_FOUND",
                                            "EFI_ACCESS_DENIED",
                                            "EFI_NO_RESPONSE",
                                            "EFI_NO_MAPPING",
                                            "EFI_TIMEOUT",
                                            "EFI_NOT_STARTED",
                                            "EFI_ALREADY_STARTED",
                                            "EFI_ABORTED",
                                            "EFI_ICMP_ERROR",
                                            "EFI_TFTP_ERROR",
                                            "EFI_PROTOCOL_ERROR",
                                            "EFI_INCOMPATIBLE_VERSION",
                                            "EFI_SECURITY_VIOLATION",
                                            "EFI_CRC_ERROR",
                                            "EFI_END_OF_MEDIA",
                                            "",
                                            "",
                                            "EFI_END_OF_FILE",
                                            "EFI_INVALID_LANGUAGE",
                                            "EFI_COMPROMISED_DATA"};

}  // namespace

std::string_view StatusName(Status status) {
  const uint64_t code = static_cast<uint64_t>(status) & ~kStatusErrorBit;
  if (IsError(status)) return code < std::size(kErrorNames) ? kErrorNames[code] : "";
  return code < std::size(kWarningNames) ? kWarningNames[code] : "";
}
