#pragma once

#include <cstdint>

#include "platform/guid.h"

// The milestones of POST and booting. Each is announced by installing and at once removing a null
// interface under its GUID, so a driver listens with a protocol notification.
namespace boot_signal {

inline constexpr Guid kBeforeCmosCheck{"FEF8E123-4A35-404C-9495-DCCE763711EF"};
inline constexpr Guid kBeforeTimeout{"1CBFC9B6-7F1E-4E9E-801F-FBCE4D92A76D"};
inline constexpr Guid kAfterTimeout{"CAD40D6E-C871-4398-910D-2D74EE94711A"};
inline constexpr Guid kSetupEntry{"71202EEE-5F53-40D9-AB3D-9E0C26D96657"};
inline constexpr Guid kSetupLeft{"03CCB061-CDA8-4C45-9609-ECDBCFD9E239"};
inline constexpr Guid kFirstOptionTried{"C48D651C-9D0E-4CE7-AD39-EDD1AB836B30"};
inline constexpr Guid kBeforeFallbackApplication{"06449BC5-4494-4F8C-8773-1D2464C0E7EC"};
inline constexpr Guid kBeforeImageStart{"3677770F-EFB2-43B2-B8AE-B302E9604882"};
inline constexpr Guid kAfterImageReturn{"8C12A959-70BC-4362-B437-B80514A1916E"};

inline constexpr Guid kPasswordPromptStart{"073E7E01-2611-4E85-B896-A3B6767CBA00"};
inline constexpr Guid kUserLevelGranted{"AB1404CA-4801-4208-98BF-30D521DAD4D3"};
inline constexpr Guid kAdministratorLevelGranted{"541D5A75-95EE-43C7-9E5D-2394DC486249"};
inline constexpr Guid kPasswordPromptFailed{"D69240C0-DD40-4F2D-9863-4848DA6E615F"};
inline constexpr Guid kPasswordPromptEnd{"B9B038B0-E2B6-4AAB-9435-4165ECFED032"};
inline constexpr Guid kBeforeDrivePrompt{"8E8D584A-6E32-44BF-B96E-1D2707C4EB5C"};
inline constexpr Guid kAfterDrivePrompt{"E22AF903-FD6F-4D22-94CE-F849C614C345"};

// These stay installed: while an entry of the boot list runs, on each handle whose drives were
// dealt with, and once there has been such a handle.
inline constexpr Guid kBootingListEntry{"C8AC3A9A-3AEA-4526-A2A3-B57E7F68C37E"};
inline constexpr Guid kDrivesProcessed{"1FD29BE6-70D0-42A4-A6E7-E5D10E6AC376"};
inline constexpr Guid kDrivePasswordsVerified{"6DE538E4-E391-4881-806C-C8F966FBEE35"};

// An event group.
inline constexpr Guid kConsoleReadyGroup{"1BB13967-8B24-411B-9828-18D285A9CC4D"};

}  // namespace boot_signal

// The status codes reported on the way.
namespace boot_code {

inline constexpr uint32_t kSetupEntry = 0x03050007;
inline constexpr uint32_t kLaunch = 0x03051001;
inline constexpr uint32_t kPasswordPrompt = 0x03051006;

inline constexpr uint32_t kWrongPasswordError = 0x03051001;
inline constexpr uint32_t kLoadError = 0x03051002;
inline constexpr uint32_t kStartError = 0x03051003;
inline constexpr uint32_t kDriveLockedError = 0x03051004;

}  // namespace boot_code
