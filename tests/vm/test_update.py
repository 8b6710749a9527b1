"""The firmware update from a drive, with the board's own flash driver and the real flash part."""

import itertools
import lzma
import struct
import uuid

import firmware_volume as fv
import update_key
from capsule import IMAGE_OFFSET, pack_capsule
from rig.setup_ui import PAGE, PATH_LINE, POPUP, SWITCH_OFF
from rig.setup_ui import click_value, enter_setup, open_page, save_and_reset
from rig.variable_flash import STORED_BOOT, STORED_RUNTIME
from virtual_board import BUILD, FIRMWARE, built_capsule

BOARD_ITEMS = "0024FD50-3BC1-436C-BDDD-2C92515C1285"
BOARD_PRIVATE = "C3E1B5A8-47D9-4F02-8B6E-5A90D27F14C6"
FLASH_DRIVER_NAME = "97AF1D95-203C-42DE-8D6B-D13EB7E5A55A"
FLASH_DRIVER = uuid.UUID(FLASH_DRIVER_NAME).bytes_le
MODEL = "VELLUM KA9-ONE"
KEY = BUILD / "update_key.pem"
MIDDLE_OF_BAR = (512, 660)
POST_BOX = (300, 250, 724, 500)  # A message box of POST, below the logo.


def with_byte_changed(capsule, offset):
    return capsule[:offset] + bytes([capsule[offset] ^ 0x10]) + capsule[offset + 1 :]


def with_flash_driver_repacked(capsule, repack):
    """The same update, signed again, with the sections of its flash driver's file repacked."""
    image = capsule[IMAGE_OFFSET:]
    volume = fv.Volume(image)
    volume.files = [
        file._replace(data=fv.join_sections([repack(fv.split_sections(file.data))]))
        if file.guid == FLASH_DRIVER_NAME
        else file
        for file in volume.files
    ]
    return pack_capsule(volume.pack() + image[volume.size :], MODEL, KEY)


def in_stock_lzma(sections):
    """A section that only the stock firmware's own decoder unpacks."""
    return fv.pack_lzma(sections, 1)


def in_efi_compression(sections):
    """The driver's code, unwrapped from the build's protection, in a compression section of the
    standard kind, which the update utility hands to the firmware's decompress protocol."""
    (checked,) = sections
    crc_header_size = 24
    (compressed,) = fv.split_sections(checked.data[crc_header_size:])
    plain = lzma.decompress(compressed.data[struct.calcsize("<IB") :], lzma.FORMAT_ALONE)
    standard_compression = 1
    return fv.Section(
        fv.COMPRESSION,
        struct.pack("<IB", len(plain), standard_compression) + efi_compressed(plain),
    )


def efi_compressed(data):
    """A plain but valid stream of the standard compression: each run of one byte is a block whose
    code tables are empty, so that its one symbol takes no bits."""
    longest_block = 0xFFFF
    fields = []
    for byte, run in itertools.groupby(data):
        left = len(list(run))
        while left:
            length = min(left, longest_block)
            left -= length
            # Block size, then the tables of code lengths, of literals and of positions: all empty.
            for value, width in ((length, 16), (0, 5), (0, 5), (0, 9), (byte, 9), (0, 4), (0, 4)):
                fields.append(format(value, f"0{width}b"))
    bits = "".join(fields)
    bits += "0" * (-len(bits) % 8)
    stream = int(bits, 2).to_bytes(len(bits) // 8, "big")
    return struct.pack("<II", len(stream), len(data)) + stream


def is_bar_half_full(machine):
    """Also once the last message has dimmed it."""
    red, _, blue = machine.screenshot().getpixel(MIDDLE_OF_BAR)
    return red > 2 * blue


def start_setup(machine, **devices):
    # With no internet update on offer, the utility does not ask for a method.
    machine.variables.set("SIBoardItemControl", bytes(29), BOARD_ITEMS)
    enter_setup(machine, disk=False, **devices)


def open_usb_drive(machine):
    open_page(machine, "Tool", "BIOS Update Utility")
    machine.wait_for_text("File Path", PATH_LINE)
    machine.press("enter")


def read_file(machine, answer):
    machine.press("enter")
    machine.wait_for_text("read this file", POPUP)
    machine.press("enter")
    machine.wait_for_text(answer, POPUP)


def test_a_clicked_file_opens_with_enter(machine):
    machine.usb.write("UPDATE.CAP", built_capsule())
    start_setup(machine)
    open_page(machine, "Tool", "BIOS Update Utility")
    machine.wait_for_text("File Path", PATH_LINE)
    machine.click_text("UPDATE.CAP", PAGE)  # The drive list had the keys until now.
    machine.press("enter")
    machine.wait_for_text("read this file", POPUP)
    machine.screenshot("clicked_file")


def test_update_brings_the_next_version_and_keeps_the_settings(machine):
    machine.usb.write("UPDATE.CAP", built_capsule())
    start_setup(machine)
    factory_settings = machine.variables["Setup"]
    open_page(machine, "Advanced", "SATA Configuration")
    click_value(machine, "Self Test", SWITCH_OFF)
    save_and_reset(machine)
    enter_setup(machine, power_on=False)
    settings = machine.variables["Setup"]
    assert settings != factory_settings

    open_usb_drive(machine)
    read_file(machine, "really want to update")
    machine.screenshot("confirm")
    machine.press("enter", wait=False)
    machine.wait_until(lambda: is_bar_half_full(machine), "the bar")
    machine.screenshot("flashing")
    machine.wait_for_reset()

    assert machine.code_flash.read_bytes() == built_capsule()[IMAGE_OFFSET:]
    enter_setup(machine, power_on=False)
    machine.wait_for_text("1001", PAGE)
    assert machine.variables["Setup"] == settings


def test_damaged_and_foreign_capsules_leave_the_flash_alone(machine):
    good = built_capsule()
    foreign_key = machine.folder / "foreign.pem"
    update_key.make_key(foreign_key)
    refusals = [
        (with_byte_changed(good, len(good) // 3), "not a proper"),
        (with_byte_changed(good, good.index(FLASH_DRIVER) + 2000), "not a UEFI"),
        (good[:-1], "not a UEFI"),
        (good[IMAGE_OFFSET:], "not a proper"),
        (pack_capsule(good[IMAGE_OFFSET:], MODEL, foreign_key), "not a proper"),
        (pack_capsule(good[IMAGE_OFFSET:], "VELLUM KA9-TWO", KEY), "not a proper"),
    ]
    for number, (capsule, _) in enumerate(refusals):
        machine.usb.write(f"{number}.CAP", capsule)
    start_setup(machine)
    open_usb_drive(machine)
    for _, message in refusals:
        read_file(machine, message)
        machine.press("enter", "down")
    assert machine.code_flash.read_bytes() == (FIRMWARE / "code.fd").read_bytes()


def test_protected_flash_is_reported(machine):
    """With the driver packed as the firmware's own decoders alone unpack it."""
    for number, repack in enumerate((in_stock_lzma, in_efi_compression)):
        machine.usb.write(f"{number}.CAP", with_flash_driver_repacked(built_capsule(), repack))
    start_setup(machine, extra=["-set", "drive.code.readonly=on"])
    open_usb_drive(machine)
    for _ in range(2):
        read_file(machine, "really want to update")
        machine.press("enter")
        machine.wait_for_text("write-protected", POPUP)
        machine.press("enter", "down")


def test_update_boot_flashes_without_a_key(machine):
    """The firmware asks for it; a request that the operating system could write is refused."""
    machine.usb.write("UPDATE.CAP", built_capsule())
    machine.variables.set("NextBootMode", b"\x12", BOARD_PRIVATE, attributes=STORED_RUNTIME)
    machine.power_on()
    machine.wait_for_text("Update Boot Refused", POST_BOX)
    machine.press("enter")
    machine.wait_for_log("Booted from the disk.")
    machine.power_off()
    assert machine.code_flash.read_bytes() != built_capsule()[IMAGE_OFFSET:]

    machine.variables.set("NextBootMode", b"\x12", BOARD_PRIVATE, attributes=STORED_BOOT)
    machine.power_on()
    machine.wait_for_reset()
    assert machine.code_flash.read_bytes() == built_capsule()[IMAGE_OFFSET:]
    machine.wait_for_log("Booted from the disk.")
