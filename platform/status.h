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

// A reason that holds for a whole kind of call is said once, by a helper named for it: the ones
// below, and others beside the calls that they drop (WriteVariableIfPossible, CloseQuietly). A
// reason that explains one call stays with IgnoreStatus at that call.

// For handing back what this code lets go of (a child, an image, a registration, a received
// packet): what is let go of here is forgotten either way.
constexpr void ReleaseQuietly(Status release) {
  IgnoreStatus(release, "what is let go of here is forgotten either way");
}

// For drawing on, or setting up, a console: a console that refuses shows what it can, and there
// is nowhere better to say so.
constexpr void ShowIfPossible(Status drawing) {
  IgnoreStatus(drawing,
               "a console that refuses shows what it can, and there is nowhere better to say so");
}

// For resetting a keyboard: a keyboard that refuses a reset still delivers its keys.
constexpr void ResetKeyboardIfPossible(Status reset) {
  IgnoreStatus(reset, "a keyboard that refuses a reset still delivers its keys");
}

// For setting the mode of a console or a display: a mode that is refused leaves the screen in the
// one it had.
constexpr void SetModeIfPossible(Status setting) {
  IgnoreStatus(setting, "a mode that is refused leaves the screen in the one it had");
}

// For a read into values set before the call: what is read stays as it was set before the call.
constexpr void ReadIfPossible(Status read) {
  IgnoreStatus(read, "what is read stays as it was set before the call");
}

// The standard's name, such as "EFI_NOT_FOUND"; empty for a value that has none.
std::string_view StatusName(Status status);
