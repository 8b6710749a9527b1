#pragma once

// The board's rules for the compatibility support module and for old operating systems.
namespace boot {

// On entering setup: arranges for the first save to work out the boot mode from the settings.
void InitCsmVgaPolicy();

// Before an image starts: puts the ACPI and SMBIOS pointers where a BIOS would have them.
void CopyTablesToLegacyRegion();

// Before a legacy boot, which brings an ACPI pointer of its own.
void ClearLegacyRsdpCopy();

// After a legacy boot failed: the next fast boot must not try the same device again.
void DeleteLastBootVariable();

// After a legacy boot failed: gives each further device of the option a try.
void LegacyBootFollowUp();

}  // namespace boot
