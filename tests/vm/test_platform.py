"""The platform layer on the real firmware."""


def test_the_flash_starts_with_no_drives(machine):
    machine.power_on(disk=False, usb=False)
    machine.wait_for_post()
