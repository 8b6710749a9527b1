# Everything that differs from one board or release to the next.

build_setting(TEXT BoardModel "VELLUM KA9-ONE" "The board's name, as the user sees it.")
build_setting(NUMBER FirmwareVersion 1000 "The firmware's version, shown as four digits.")
build_setting(TEXT FirmwareDate "12/26/2026" "The firmware's release date, month first.")
build_setting(NUMBER FirmwareImageSize 0x37C000
  "The bytes of the board's code flash: the firmware image that an update file carries.")

build_setting(GUID DriverFile "3F8D6A52-91C4-4E7B-A0D3-6C25E87B14F9"
  "The firmware file that holds setup.efi and its setup data.")

build_setting(ASCII PasswordSalt "vellum-ka9-setup-password"
  "Goes into the digests of the system passwords. After a change the stored ones no longer match.")

build_setting(TEXT FirstKnownCertificate "27afc6c5660f874666271d34cf1948326b2d80d6504154a6380289fecccd8cb0"
  "The SHA-256 digest of a Secure Boot key that setup points out, such as a test key.")
build_setting(TEXT SecondKnownCertificate "7d6924c4fef2696b3a4f2cab786fc818a0fa462513dbd9bdd89be319fda1c8d8"
  "A second such digest.")

# The defaults are those of the lab that ./dev run --lab starts.
build_setting(ASCII PublicServerHost "download.vellum.test" "Where firmware updates are published.")
build_setting(ASCII PrivateServerHost "factory.vellum.test"
  "The maker's own update server, for a board that is still in factory test mode.")
build_setting(ASCII IndexServerHost "index.vellum.test"
  "The host that the DNS interface's GetIndexIpByName looks up.")
build_setting(ASCII FallbackDnsServer "192.0.2.53"
  "The name server for DHCP connections, and for any other whose own does not answer.")
