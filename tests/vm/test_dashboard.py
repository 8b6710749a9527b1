"""The simple page, the favourites, the front page and the on-screen keyboard."""

import calendar
import datetime
import re
import struct

import pytest
from fat_drive import FatDrive
from PIL import ImageChops
from rig import setup_ui as ui
from rig.screen_text import ScreenText
from test_board_tools import PRESETS
from virtual_board import BUILD, DEFAULT_LOADER

SPREAD_SPECTRUM = 70  # Its offset in the Setup variable.

BOOT_PRIORITY = (736, 376, 1012, 644)
CPU_FAN_ICON = (26, 530, 57, 561)
CPU_FAN_SPEED = (66, 542, 186, 566)
TREE = (164, 100, 628, 620)
FAVOURITES = (640, 100, 1012, 570)
TITLE = (0, 100, 600, 260)
DEVICES = (344, 214, 984, 712)
PAGE_LIST = (12, 100, 158, 400)
FAN_LIST = (28, 180, 228, 364)
SATA_INFORMATION = (374, 300, 724, 466)
BOOT_PRIORITY_BUTTON = (736, 600, 1012, 644)
BOOT_PRIORITY_TALL = (736, 100, 1012, 700)
BOOT_MENU = (256, 248, 768, 508)

GRIP_WIDTH = 56  # The accent bar in the on-screen keyboard's strip.

SETUP, CONTINUE, SHELL, BOOT_ORDER, BBS_MENU = ((128 + 192 * place, 408) for place in range(5))


def wait_for_change(machine, area, what):
    before = machine.screenshot().crop(area)
    machine.wait_until(
        lambda: ImageChops.difference(before, machine.screenshot().crop(area)).getbbox(), what
    )


def drag_usb_drive_to_the_top(machine, area):
    x, y = machine.wait_for_text("UEFI OS", area)
    machine.drag((x, y + 52), (x, y))


def go_to_front_page(machine):
    machine.press("esc")
    machine.wait_for_text("Quit without saving?", ui.POPUP)
    machine.press("enter")
    machine.wait_for_text("Start", TITLE)


def test_the_simple_page_is_live_and_a_dragged_entry_boots(machine):
    machine.make_usb_bootable()
    ui.enter_setup(machine)
    machine.press("f7")
    machine.wait_for_text("Boot Priority", BOOT_PRIORITY)
    wait_for_change(machine, CPU_FAN_ICON, "the fan to turn")
    wait_for_change(machine, CPU_FAN_SPEED, "a new reading")
    machine.screenshot("simple_page")
    drag_usb_drive_to_the_top(machine, BOOT_PRIORITY)
    ui.save_and_reset(machine)
    machine.wait_for_log("Booted from the USB drive.")


def test_a_favourite_outlasts_a_reset_and_edits_its_setting(machine):
    ui.enter_setup(machine)
    machine.press("f3")
    machine.click_text("Delete All", (640, 715, 1012, 760))
    machine.click_text("Tuning", (12, 100, 158, 400))
    machine.click_text("Spread Spectrum", TREE)
    machine.press("enter")
    machine.wait_for_text("Spread Spectrum", FAVOURITES)
    machine.screenshot("tree_map")
    machine.press("esc")
    ui.save_and_reset(machine)
    assert struct.unpack("<3H", machine.variables["MyFav"])[1:] == (0, 10009)
    assert machine.variables["Setup"][SPREAD_SPECTRUM] == 1

    ui.enter_setup(machine, power_on=False)
    ui.open_page(machine, "My Favorites")
    ui.click_value(machine, "Spread Spectrum", offset=84)
    ui.save_and_reset(machine)
    assert machine.variables["Setup"][SPREAD_SPECTRUM] == 0


def outline_around(machine, text, area):
    """The accent pixels of the row of `area` that holds the text, where the focus would outline
    the button of a list."""
    y = machine.wait_for_text(text, area)[1]
    box = machine.screenshot().crop((area[0], y - 32, area[2], y + 32))
    return sum(1 for colour in box.getdata() if colour == ui.ACCENT)


@pytest.mark.parametrize("machine", ["1024x768", "1920x1080"], indirect=True)
def test_a_click_gives_the_keys_to_what_was_clicked(machine):
    ui.enter_setup(machine)
    machine.press("f3")
    machine.click_text("Delete All", (640, 715, 1012, 760))
    machine.click_text("Main", PAGE_LIST)
    machine.press("enter")
    machine.screenshot("tree_map_page_clicked")
    assert not machine.find_text("System Date", FAVOURITES), "Enter went to the other list"
    machine.press("esc")

    machine.press("f6")
    machine.wait_for_text("Turbo", PRESETS)
    machine.click_text("CPU FAN", FAN_LIST)
    before = outline_around(machine, "CHA1 FAN", FAN_LIST)
    machine.press("down")
    machine.screenshot("fan_list_clicked")
    # An outline is some 250 pixels of the accent.
    assert outline_around(machine, "CHA1 FAN", FAN_LIST) > before + 150


def test_the_five_panels_of_the_front_page_work(machine):
    machine.make_usb_bootable()
    ui.enter_setup(machine)
    go_to_front_page(machine)
    machine.screenshot("front_page")
    machine.click(*SETUP)
    machine.wait_for_text("Advanced", ui.TABS)
    go_to_front_page(machine)

    machine.click(*SHELL, wait=False)
    machine.wait_for_text("Interactive Shell")
    machine.press("esc", *"exit", "enter", wait=False)
    machine.wait_for_text("Start", TITLE)

    machine.click(*BOOT_ORDER)
    drag_usb_drive_to_the_top(machine, DEVICES)
    machine.press("esc", "enter")
    machine.click(*CONTINUE, wait=False)
    machine.wait_for_log("Booted from the USB drive.")

    machine.reset()
    ui.enter_setup(machine, power_on=False)
    go_to_front_page(machine)
    machine.click(*BBS_MENU)
    machine.screenshot("bbs_menu")
    machine.click_text("UEFI OS", DEVICES, wait=False)
    machine.wait_for_log("Booted from the disk.")


def test_a_text_is_typed_with_the_pointer_alone(machine):
    def key(column, row):
        """In the text layout, by plain keys from its left edge. It stands above the field, which
        leaves the field's help in sight."""
        return 218 + 42 * column, 347 + 32 * row

    shift, r, seven, enter = key(0, 3), key(5, 1), key(7, 0), key(13, 2)
    ui.enter_setup(machine)
    ui.click_value(machine, "Asset Tag")
    for place in (shift, r, r, seven):
        machine.click(*place)
    machine.screenshot("keyboard")
    machine.click(*enter)
    ui.open_page(machine, "Exit", "Save Changes & Reset")
    ui.click_default_button(machine)
    machine.wait_for_reset()
    assert "Rr7\0".encode("utf-16-le") in machine.variables["Setup"]


def bootable_drive(machine, name):
    drive = FatDrive.create(machine.folder / f"{name}.img", name.upper())
    drive.write(DEFAULT_LOADER, (BUILD / "sample_loader.efi").read_bytes())
    return ["-drive", f"if=none,id={name},format=raw,file={drive.path}"]


def test_each_drive_has_one_connector_name_on_every_screen(machine):
    """Six disks on the labelled controller, the system disk on its first port, and two on no
    connector. The board wires the fifth port to the M.2 socket."""
    drives = []
    for port in range(1, 6):
        drives += bootable_drive(machine, f"hdd{port}")
        drives += ["-device", f"ide-hd,drive=hdd{port},bus=sata.{port},model=TEST HDD {port}"]
    drives += bootable_drive(machine, "nvme") + ["-device", "nvme,drive=nvme,serial=TESTNVME"]
    drives += bootable_drive(machine, "virtio") + ["-device", "virtio-blk-pci,drive=virtio"]
    names = ["SATA6G_1: VELLUM SSD 128"]
    names += [f"SATA6G_{port + 1}: TEST HDD {port}" for port in range(1, 5)] + ["M.2: TEST HDD 5"]

    ui.enter_setup(machine, extra=drives, usb=False)
    machine.press("f7")
    for name in names:
        machine.wait_for_text(name, SATA_INFORMATION)
    machine.click_text("Switch all", BOOT_PRIORITY_BUTTON)
    for name in names:
        machine.wait_for_text(name, BOOT_PRIORITY_TALL)
    machine.screenshot("simple_page_drives")
    machine.press("f8")
    for name in names:
        machine.wait_for_text(name, BOOT_MENU)
    machine.screenshot("boot_menu_drives")


def keyboard_grip(machine):
    """The middle of the accent bar in the on-screen keyboard's strip, by which it is dragged."""
    screen = machine.screenshot()
    for y in range(screen.height):
        run = 0
        for x in range(screen.width):
            run = run + 1 if screen.getpixel((x, y)) == ui.ACCENT else 0
            # Shorter than the underline of a tab.
            if 50 <= run <= GRIP_WIDTH and screen.getpixel((x + 1, y)) != ui.ACCENT:
                return x - run // 2, y
    raise AssertionError("the on-screen keyboard is not shown")


def read_date(machine, row_y):
    text = str(ScreenText(machine.screenshot().crop((ui.VALUE_X, row_y - 14, 810, row_y + 14))))
    month, day, year = map(int, re.search(r"(\d\d)/(\d\d)/(\d{4})", text).groups())
    return datetime.date(year, month, day)


def test_a_drag_of_the_keyboard_leaves_the_picker_open_with_its_value(machine):
    ui.enter_setup(machine)
    machine.click_text("Keyboard", ui.FOOT)
    row_y = ui.find_row(machine, "System Date")
    before = read_date(machine, row_y)
    ui.click_value(machine, "System Date")
    machine.wait_for_text("Cancel")  # Not under the keyboard.
    machine.press("right", "down")
    x, y = keyboard_grip(machine)
    machine.drag((x, y), (x - 60, y))
    machine.screenshot("picker_after_drag")
    machine.click_text("Set")
    length = calendar.monthrange(before.year, before.month)[1]
    assert read_date(machine, row_y) == before.replace(day=(before.day - 2) % length + 1)


def test_enter_leaves_the_keyboard_as_it_was_so_a_click_above_it_reaches_the_page(machine):
    ui.enter_setup(machine)
    machine.click_text("Keyboard", ui.FOOT)
    ui.click_value(machine, "Asset Tag")
    machine.type("qwertyu")
    grip = keyboard_grip(machine)
    machine.press("enter")
    machine.screenshot("asset_tag_entered")
    assert keyboard_grip(machine) == grip, "the keyboard changed its size or place"
    # Just above its strip, where a taller keyboard would have its top row of keys.
    machine.click(grip[0], grip[1] - 30)
    machine.wait_for_text("qwertyu", ui.PAGE)
    assert keyboard_grip(machine) == grip
