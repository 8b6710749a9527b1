#pragma once

#include <cstdint>
#include <string_view>

inline constexpr uint64_t kStatusErrorBit = uint64_t{1} << 63;

// A UEFI status, as it crosses protocols. Values that are not listed pass through unchanged.
enum class [[nodiscard]] Status : uint64_t{
    Success = 0,
    WarnUnknownGlyph = 1,
    WarnDeleteFailure = 2,
    WarnWriteFailure = 3,
    WarnBufferTooSmall = 4,

    LoadError = kStatusErrorBit | 1,
    InvalidParameter,
    Unsupported,
    BadBufferSize,
    BufferTooSmall,
    NotReady,
    DeviceError,
    WriteProtected,
    OutOfResources,
    VolumeCorrupted,
    VolumeFull,
    NoMedia,
    MediaChanged,
    NotFound,
    AccessDenied,
    NoResponse,
    NoMapping,
    Timeout,
    NotStarted,
    AlreadyStarted,
    Aborted,
    IcmpError,
    TftpError,
    ProtocolError,
    IncompatibleVersion,
    SecurityViolation,
    CrcError,
    EndOfMedia,
    EndOfFile = kStatusErrorBit | 31,
    InvalidLanguage,
    CompromisedData,
};

constexpr bool IsError(Status status) { return static_cast<uint64_t>(status) & kStatusErrorBit; }

// Success or a warning.
constexpr bool IsOk(Status status) { return !IsError(status); }

// The house way to drop a status on purpose: `why` says why nothing can be done with a failure
// here, so that a reader sees the choice.
constexpr void IgnoreStatus(Status, const char* /*why*/) {}

// The standard's name, such as "EFI_NOT_FOUND"; empty for a value that has none.
std::string_view StatusName(Status status);
