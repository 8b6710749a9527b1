# Everything that differs from one board or release to the next.

build_setting(TEXT BoardModel "VELLUM KA9-ONE" "The board's name, as the user sees it.")
build_setting(NUMBER FirmwareVersion 1000 "The firmware's version, shown as four digits.")
build_setting(TEXT FirmwareDate "12/26/2026" "The firmware's release date, month first.")

build_setting(GUID DriverFile "3F8D6A52-91C4-4E7B-A0D3-6C25E87B14F9"
  "The firmware file that holds setup.efi and its setup data.")
