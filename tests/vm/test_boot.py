"""From power-on to an operating system."""

import struct

import pytest

from rig import setup_ui
from rig.linux import linux_kernel

PASSWORDS = "C811FA38-42C8-4579-A9BB-60E94EDDFB34"
AMBER = (0xF2, 0xB7, 0x00)
FIELD_GREY = (0x98, 0x98, 0x98)
LOAD_FAILED = "status 80000002 03051002"
END_OF_PATH = b"\x7f\xff\x04\x00"


def wide(text):
    return (text + "\0").encode("utf-16-le")


def numbers(*values):
    return struct.pack(f"<{len(values)}H", *values)


def first_boot(machine):
    """Lets the board make its options; returns the partition's node from the disk's."""
    machine.power_on()
    machine.wait_for_log("Booted from the disk.")
    machine.power_off()
    return machine.variables["Boot0000"][6 + len(wide("UEFI OS")) :][:42]


def node(kind, subtype, data):
    return struct.pack("<BBH", kind, subtype, 4 + len(data)) + data


def file_node(name):
    return node(4, 4, wide(name))


def add_option(machine, number, nodes, data=b""):
    path = nodes + END_OF_PATH
    value = struct.pack("<IH", 1, len(path)) + wide(f"Option {number}") + path + data
    machine.variables.set(f"Boot{number:04X}", value)


def test_the_logo_and_the_prompt_show_until_the_disk_boots(machine):
    machine.variables.set("Timeout", numbers(15))
    machine.power_on()
    machine.wait_for_post()
    screen = machine.screenshot("logo")
    assert screen.size == (1024, 768)
    assert screen.getpixel((485, 212)) == AMBER
    machine.wait_for_text("Please press DEL or F2", (200, 680, 824, 720))
    machine.wait_for_log("Booted from the disk.")


@pytest.mark.parametrize("pointer", ["usb-tablet", "ps2-mouse"])
def test_del_held_from_power_on_opens_setup_on_the_ps2_keyboard(machine, pointer):
    """The keyboard sends all through POST, while its driver starts and setup wakes the mouse."""
    machine.power_on(pointer=pointer, usb_keyboard=False)
    machine.hold_key("del", seconds=15)
    machine.wait_for_text("Advanced", setup_ui.TABS)
    machine.screenshot("setup")
    machine.press("right")
    machine.wait_for_text("Overclock Tuner", setup_ui.PAGE)
    machine.click_text("Monitor", setup_ui.TABS)
    setup_ui.find_row(machine, "CPU Fan")


def test_tab_leaves_the_logo_and_the_boot_menu_names_the_drives(machine):
    machine.variables.set("Timeout", numbers(0xFFFF))
    machine.make_usb_bootable()
    machine.power_on()
    machine.wait_for_post()
    machine.press("tab")
    machine.wait_until(lambda: machine.screenshot("text").getpixel((485, 212)) != AMBER)
    machine.wait_for_text("Please press DEL or F2", (0, 600, 1024, 768))
    machine.press("f8")
    machine.wait_for_text("Enter Setup")
    # The cursor and the selected row would hinder the reading.
    machine.move(10, 10)
    machine.press("end")
    machine.wait_for_text("SATA6G")
    machine.wait_for_text("VELLUM SSD 128")
    machine.screenshot("menu")
    machine.press("home", "down")
    machine.press("enter", wait=False)
    machine.wait_for_log("Booted from the USB drive.")


def test_a_broken_option_falls_through_and_boot_next_is_used_once(machine):
    machine.variables.set("Timeout", numbers(0))
    machine.make_usb_bootable()
    add_option(machine, 7, first_boot(machine) + file_node("\\missing.efi"))
    any_usb_device = node(3, 15, b"\xff" * 7)
    add_option(machine, 9, any_usb_device)
    machine.variables.set("Boot0008", b"\x01\0\0\0\xff\xffno end")
    machine.variables.set("BootOrder", numbers(8, 7, 0, 1, 2))
    machine.variables.set("BootNext", numbers(9))
    machine.power_on()
    machine.wait_for_log("Booted from the USB drive.")
    assert machine.variables["BootNext"] is None

    machine.reset()
    machine.wait_for_log(LOAD_FAILED)
    machine.wait_for_log("Booted from the disk.")
    assert machine.variables["BootOrder"] == numbers(7, 0, 1, 2, 9)


def test_linux_boots_with_its_command_line_and_finds_the_logo(machine):
    machine.variables.set("Timeout", numbers(0))
    command_line = "console=ttyS0 journey=boot"
    add_option(machine, 7, first_boot(machine) + file_node("\\linux.efi"), wide(command_line))
    machine.disk.write("linux.efi", linux_kernel().read_bytes())
    machine.variables.set("BootOrder", numbers(7))
    machine.power_on()
    for line in (f"Command line: {command_line}", "ACPI: BGRT", "VOLKAR"):
        machine.wait_until(lambda: line in machine.serial_log.read_text(errors="replace"), line)


def wait_for_password_field(machine, shown=True):
    machine.wait_until(lambda: (machine.screenshot().getpixel((500, 375)) == FIELD_GREY) == shown)


def answer(machine, password):
    wait_for_password_field(machine)
    machine.type(password)
    machine.screenshot("prompt")
    machine.press("enter", wait=False)


def test_the_system_password_guards_the_boot(machine):
    user_password = "SESAME".encode("utf-16-le").ljust(80, b"\0")
    machine.variables.set("ZELKVOSetup", user_password + b"\x02", PASSWORDS, attributes=3)
    machine.variables.set("Timeout", numbers(0))
    machine.power_on()
    for _ in range(3):
        answer(machine, "x")
        wait_for_password_field(machine, shown=False)
        machine.press("enter", wait=False)
    machine.wait_for_log("status 80000002 03051001")
    machine.press(*"sesame", "enter", wait=False)
    machine.screenshot("halted")
    assert "post done" not in machine.log()

    machine.reset()
    answer(machine, "sesame")
    machine.wait_for_log("Booted from the disk.")


def test_a_drive_password_set_in_setup_is_asked_for_at_the_next_post(machine):
    machine.variables.set("Timeout", numbers(0xFFFF))
    setup_ui.enter_setup(machine)
    setup_ui.open_page(machine, "Main", "Security", "VELLUM SSD 128")
    setup_ui.find_row(machine, "Drive User Password")
    machine.click_text("Drive User Password", setup_ui.PAGE)
    machine.wait_for_text("Create New Password", setup_ui.POPUP)
    machine.press(*"abc", "enter", *"abc", "enter", "enter")
    machine.wait_until(lambda: machine.variables["DrivePasswords"])

    machine.power_off()
    machine.variables.set("Timeout", numbers(0))
    machine.power_on()
    answer(machine, "ABC")
    machine.wait_for_log("Booted from the disk.")


def test_simulated_devices_are_switched_on_in_setup(machine):
    setup_ui.enter_setup(machine)
    setup_ui.open_page(machine, "Advanced", "Simulated Devices")
    for prompt in ("Legacy Boot Devices", "Controller Needing Repair", "Sample Default Keys"):
        setup_ui.click_value(machine, prompt)
    machine.screenshot("switches")
    setup_ui.save_and_reset(machine)

    setup_ui.enter_setup(machine, power_on=False)
    setup_ui.open_page(machine, "Advanced", "Driver Health", "VELLUM RAID Driver")
    machine.wait_for_text("Repair Required", setup_ui.PAGE)
    setup_ui.open_page(machine, "Boot", "Hard Drive BBS Priorities")
    machine.wait_for_text("Legacy Disk", setup_ui.PAGE)
    machine.screenshot("legacy")
