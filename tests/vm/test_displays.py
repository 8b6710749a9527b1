"""Monitors that prefer other sizes: setup keeps to its own mode while it shows, the boxes of POST
stand in the middle of what the monitor shows, and the shell, GRUB and Linux get the console in
the mode that the firmware gave it."""

import struct
import time

import pytest
from PIL import Image, ImageChops
from rig import setup_ui as ui
from rig.console_boxes import CELL_HEIGHT, CELL_WIDTH, stands_in_the_middle, wait_for_box
from rig.grub import grub_image
from rig.linux import linux_kernel
from virtual_board import DEFAULT_LOADER, DISPLAYS, QEMU_DISPLAY, parse_display

SETUP_SCREEN = (1024, 768)
# QEMU's monitor, unless it is told otherwise.
QEMU_PREFERRED = (1280, 800)
FRONT_PAGE_TITLE = (0, 100, 600, 260)
FRONT_PAGE_SHELL = (128 + 192 * 2, 408)
# The boot menu lists the disk, then the USB drive, then the shell.
MENU_PLACES = {"disk": 0, "usb": 1, "shell": 2}
PASSWORDS = "C811FA38-42C8-4579-A9BB-60E94EDDFB34"
# A logo in the mode that the monitor prefers, which without its timings is 1024 x 768.
LOGO_FITS_THE_MONITOR = b"\x02"
PASSWORD_BOX = (24, 5)


def preferred_size(machine):
    return parse_display(machine.display) or QEMU_PREFERRED


def open_boot_menu(machine, choice):
    """F8 at POST, then the entry, still unchosen."""
    machine.variables.set("Timeout", struct.pack("<H", 0xFFFF))
    machine.power_on()
    machine.wait_for_post()
    machine.press("f8")
    machine.wait_for_text("Enter Setup")
    assert machine.screenshot("boot_menu").size == SETUP_SCREEN
    machine.move(10, 10)
    machine.press("home", *["down"] * MENU_PLACES[choice])


def wait_for_shell_prompt(machine):
    """Skips the start-up script's count-down; returns the seconds from now to the prompt."""
    started = time.monotonic()
    line = machine.wait_for_text("any other key to continue")
    machine.press("esc", wait=False)
    width, height = preferred_size(machine)
    machine.wait_for_text("Shell>", (0, line[1] + 8, width, height))
    seconds = time.monotonic() - started
    assert machine.screenshot("shell").size == preferred_size(machine)
    return seconds


@pytest.mark.parametrize("machine", DISPLAYS, indirect=True)
def test_the_shell_starts_from_the_boot_menu_at_every_display(machine):
    machine.make_usb_bootable()
    open_boot_menu(machine, "shell")
    machine.press("enter", wait=False)
    seconds = wait_for_shell_prompt(machine)
    print(f"{machine.display}: the shell's prompt {seconds:.1f} s after the choice")
    assert "status 80000002 03051003" not in machine.log()


@pytest.mark.parametrize("machine", [QEMU_DISPLAY, "1920x1080"], indirect=True)
def test_setup_keeps_its_mode_and_its_front_page_starts_the_shell(machine):
    ui.enter_setup(machine)
    ui.wait_until_still(machine)
    assert machine.screenshot("setup").size == SETUP_SCREEN
    machine.press("esc")
    machine.wait_for_text("Quit without saving?", ui.POPUP)
    machine.press("enter")
    machine.wait_for_text("Start", FRONT_PAGE_TITLE)
    front_page = machine.screenshot("front_page")

    machine.click(*FRONT_PAGE_SHELL, wait=False)
    wait_for_shell_prompt(machine)
    # The shell reads the keys itself, so the board cannot say when it has taken one.
    machine.press(*"exit", "enter", wait=False)
    machine.wait_for_text("Start", FRONT_PAGE_TITLE)
    back = machine.screenshot("back")
    assert back.size == SETUP_SCREEN
    assert not ImageChops.difference(front_page, back).crop(FRONT_PAGE_TITLE).getbbox()


def menu_fits(screen):
    """GRUB's menu box stands as far from the left edge as from the right: a console laid out for
    a wider screen would push it off to the right."""
    band = screen.crop((0, screen.height // 8, screen.width, screen.height // 2)).convert("L")
    left, _, right, _ = band.point(lambda level: 255 * (level > 80)).getbbox()
    return abs(left - (screen.width - right)) <= 16


# Each drive and each way once, and each display.
GRUB_BOOTS = [
    ("1024x768", "disk", "default"),
    (QEMU_DISPLAY, "usb", "menu"),
    ("1920x1080", "disk", "menu"),
    ("1920x1080", "usb", "default"),
]


@pytest.mark.parametrize(
    "machine, drive, way", GRUB_BOOTS, indirect=["machine"], ids=["-".join(b) for b in GRUB_BOOTS]
)
def test_grub_shows_its_menu_in_the_consoles_mode_and_starts_linux(machine, drive, way):
    volume = {"disk": machine.disk, "usb": machine.usb}[drive]
    volume.write(DEFAULT_LOADER, grub_image())
    volume.write("linux.efi", linux_kernel().read_bytes())
    if way == "menu":
        open_boot_menu(machine, drive)
        machine.press("enter", wait=False)
    else:
        machine.variables.set("Timeout", struct.pack("<H", 0))
        # Without the disk and its loader, the USB drive is what boots by default.
        machine.power_on(disk=drive == "disk")

    machine.wait_for_text("GNU GRUB")
    machine.wait_for_text("Say hello")
    screen = machine.screenshot("grub")
    assert screen.size == preferred_size(machine)
    assert menu_fits(screen)

    machine.press("enter", wait=False)
    line = "journey=grub"
    machine.wait_until(lambda: line in machine.serial_log.read_text(errors="replace"), line)


def ink(picture):
    """The bounds of what differs from the ground, which the top left corner shows."""
    ground = Image.new(picture.mode, picture.size, picture.getpixel((0, 0)))
    difference = ImageChops.difference(picture, ground).convert("L")
    return difference.point(lambda level: 255 * (level > 8)).getbbox()


def text_screen_fits(screen):
    """The small logo at the top of the console's cells and the prompt on their last row: the
    whole stands as far from the top as from the bottom, and the prompt in the middle of its row,
    to a cell, since a text of odd width stands half a cell aside."""
    _, top, _, bottom = ink(screen)
    left, _, right, _ = ink(screen.crop((0, bottom - CELL_HEIGHT, screen.width, bottom)))
    return (
        abs(top - (screen.height - bottom)) <= CELL_HEIGHT
        and abs(left - (screen.width - right)) <= 2 * CELL_WIDTH
    )


@pytest.mark.parametrize("machine", DISPLAYS, indirect=True)
def test_the_boxes_of_post_stand_whole_in_the_middle_of_the_screen(machine):
    """The logo shows in a mode of its own, of which the console is never told: the password box,
    the boot menu and the text screen still stand whole in the middle of what the monitor shows."""
    administrator = "SESAME".encode("utf-16-le").ljust(40, b"\0")
    machine.variables.set(
        "ZELKVOSetup", bytes(40) + administrator + LOGO_FITS_THE_MONITOR, PASSWORDS, attributes=3
    )
    machine.variables.set("Timeout", struct.pack("<H", 0xFFFF))
    machine.power_on()
    machine.wait_for_post()
    assert machine.screenshot("logo").size == SETUP_SCREEN

    machine.press("f8")
    screen, box = wait_for_box(machine, "password", PASSWORD_BOX)
    assert screen.size == preferred_size(machine)
    assert stands_in_the_middle(screen, box), box
    machine.type("sesame")
    machine.press("enter")
    machine.wait_for_text("Enter Setup")
    # Where the pointer cannot widen the popup.
    machine.move(*(length // 2 for length in SETUP_SCREEN))
    menu = machine.screenshot("boot_menu")
    assert menu.size == SETUP_SCREEN
    assert stands_in_the_middle(menu, ink(menu)), ink(menu)
    machine.press("esc", wait=False)
    machine.wait_for_log("Booted from the disk.")

    machine.reset()
    machine.wait_for_post()
    machine.press("tab")
    machine.wait_for_text("Please press DEL")
    text_screen = machine.screenshot("text_screen")
    assert text_screen.size == preferred_size(machine)
    assert text_screen_fits(text_screen)


ACCENTS = ((0xF2, 0xB7, 0x00), (0xFF, 0xD0, 0x4D))  # The second under the pointer.
FOOTER = (0, 704, 1024, 742)


def accent_pixels(screenshot, area):
    return sum(1 for colour in screenshot.crop(area).getdata() if colour[:3] in ACCENTS)


@pytest.mark.parametrize("machine", [QEMU_DISPLAY, "1920x1080"], indirect=True)
def test_a_focused_footer_button_is_outlined_after_a_click_and_after_tab(machine):
    ui.enter_setup(machine)
    ui.wait_until_still(machine)
    unfocused = accent_pixels(machine.screenshot("footer_unfocused"), FOOTER)
    machine.click_text("Search on FAQ", FOOTER)
    clicked = accent_pixels(machine.screenshot("footer_clicked"), FOOTER)
    # The rightmost command is the footer's last stop, so the step back stays in the footer.
    machine.press("shift-tab")
    tabbed = accent_pixels(machine.screenshot("footer_tabbed"), FOOTER)
    # An outline is some 250 pixels of the accent, far more than a text that turns to it.
    assert clicked > unfocused + 150 and tabbed > unfocused + 150
