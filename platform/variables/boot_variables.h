#pragma once

#include "platform/variables.h"

// The variables of the boot manager.
namespace boot_variable {

inline constexpr VariableId kBootOrder = GlobalVariable(u"BootOrder");
inline constexpr VariableId kDriverOrder = GlobalVariable(u"DriverOrder");
inline constexpr VariableId kBootNext = GlobalVariable(u"BootNext");
inline constexpr VariableId kBootCurrent = GlobalVariable(u"BootCurrent");

inline constexpr Guid kLegacyGuid{"A56074DB-65FE-45F7-BD21-2D2BDD8E9652"};
inline constexpr Guid kBootManagerGuid{"B4909CF3-7B93-4751-9BD8-5BA8220B9BB2"};

// Groups of {u32 BBS device type, u16 length of itself and the indexes, u16 BBS index[]}.
inline constexpr VariableId kLegacyDevOrder{u"LegacyDevOrder", kLegacyGuid};
// The device paths of the legacy devices that the user disabled, one after another.
inline constexpr VariableId kDisabledDevs{u"DisabledDevs", kBootManagerGuid};

// Where a fast boot finds the device that booted last.
inline constexpr VariableId kLastBoot{u"LastBoot", Guid{"B540A530-6978-4DA7-91CB-7207D764D262"}};

// The orders that loading the defaults brings back.
inline constexpr VariableId kDefaultBootOrder{u"DefaultBootOrder",
                                              Guid{"45CF35F6-0D6E-4D04-856A-0370A5B16F53"}};
inline constexpr VariableId kDefaultDriverOrder{u"DefaultDriverOrder",
                                                Guid{"DE788BED-B6E2-4290-BDC8-2ABB65D62178"}};
inline constexpr VariableId kDefaultLegacyDevOrder{u"DefaultLegacyDevOrder",
                                                   Guid{"3C4EAD08-45AE-4315-8D15-A60EAA8CAF69"}};

// Counts, by which the forms repeat their rows. The last has 64 bits, the others 16.
inline constexpr VariableId kLegacyDev{u"LegacyDev", kLegacyGuid};
inline constexpr VariableId kLegacyGroup{u"LegacyGroup", kLegacyGuid};
inline constexpr VariableId kBootManager{u"BootManager", kBootManagerGuid};
inline constexpr VariableId kDriverManager{u"DriverManager",
                                           Guid{"C0B4FB05-15E5-4588-9FE9-B3D39C067715"}};
inline constexpr VariableId kBootNowCount{u"BootNowCount",
                                          Guid{"052E6EB0-F240-42C5-8309-45874545C6B4"}};
inline constexpr VariableId kHealthControllerCount{u"DrvHealthCtrlCnt",
                                                   Guid{"58279C2D-FB19-466E-B42E-CD437016DC25"}};

}  // namespace boot_variable
