#pragma once

#include <cstdint>

#include "platform/variables.h"
#include "platform/variables/secure_boot_setup.h"

// The variables through which the board's forms and the engine talk to each other. The GUID of
// some marks the controls whose conditions test them as special; see docs/forms.md.
namespace page_variable {

inline constexpr VariableId kPlatformLang = GlobalVariable(u"PlatformLang");
inline constexpr VariableId kPlatformLangCodes = GlobalVariable(u"PlatformLangCodes");
inline constexpr VariableId kTimeout = GlobalVariable(u"Timeout");

inline constexpr VariableId kUserDefaults{u"UserDefaults", kBoardFormsetGuid};
inline constexpr VariableId kSavedSettingsMarker{u"SavedWithReset", kBoardFormsetGuid};
inline constexpr VariableId kDeleteBootOption{u"DelBootOption", kBoardFormsetGuid};
inline constexpr VariableId kDeleteDriverOption{u"DelDriverOption", kBoardFormsetGuid};
// One byte: 1 at user level, 0 at administrator level.
inline constexpr VariableId kSystemAccess{u"SystemAccess",
                                          Guid{"E770BB69-BCB4-4D04-9E97-23FF9456FEAC"}};

// Counts by which rows are repeated. The first has 64 bits; the last is followed by its prompts.
inline constexpr VariableId kDynamicPageCount{u"DynamicPageCount",
                                              Guid{"B63BF800-F267-4F55-9217-E97FB3B69846"}};
inline constexpr VariableId kHealthDriverCount{u"DriverHealthCount",
                                               Guid{"2D6F84B1-7C3A-4E95-B0D8-61A9E5C2F734"}};
inline constexpr VariableId kDriverPrompts{u"DriverPrompts",
                                           Guid{"94C1E7A3-5B28-4D6F-8E40-3F7B2A9D16C5"}};

// Never stored: only the value that a condition compares them with counts.
inline constexpr VariableId kExitAction{u"ExitAction",
                                        Guid{"6E3B9D52-A17F-4C08-95E6-D84C0B71F2A9"}};
inline constexpr VariableId kShellFile{u"ShellFile", Guid{"0B8A47E6-D2C9-4A13-BF75-58E1C6903D42"}};
// Its GUID is the name of the firmware file to start.
inline constexpr VariableId kFirmwareShell{u"FirmwareShell",
                                           Guid{"C57AD6B7-0515-40A8-9D21-551652854E37"}};

}  // namespace page_variable

// What a link does whose condition compares `ExitAction` with this value.
enum class ExitItem : uint16_t {
  SaveAndExit = 1,
  DiscardAndExit = 2,
  Save = 3,
  Discard = 4,
  LoadDefaults = 5,
  SaveUserDefaults = 6,
  RestoreUserDefaults = 7,
  SaveAndReset = 9,
  DiscardAndReset = 10,
  FirmwareUpdate = 0x27,
};
