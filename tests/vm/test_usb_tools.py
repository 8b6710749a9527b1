"""Screenshots and settings profiles on a real FAT drive."""

import io

from PIL import Image

from rig.setup_ui import HELP, PAGE, PATH_LINE, POPUP, SWITCH_OFF
from rig.setup_ui import click_value, enter_setup, open_page, wait_until_still


def answer(machine, text):
    machine.wait_for_text(text, POPUP)
    machine.press("enter")


def open_profile_page(machine):
    open_page(machine, "Tool", "Settings Profile")
    machine.wait_for_text("File Path", PATH_LINE)


def save_as(machine, key, name):
    machine.press(key)
    machine.type(name)
    machine.press("enter")
    answer(machine, "saved successfully")


def test_screenshot_matches_the_screen(machine):
    enter_setup(machine)
    open_page(machine, "Tool")
    # The first row takes the focus once the page has come in, and its help shows with it.
    machine.wait_for_text("Updates the BIOS", HELP)
    wait_until_still(machine)
    screen = machine.screenshot()
    machine.press("f12")
    machine.screenshot("picker")
    machine.press("enter")
    answer(machine, "Image saved in")

    [name] = machine.usb.files()
    saved = Image.open(io.BytesIO(machine.usb.read(name))).convert("RGB")
    assert saved.size == screen.size
    assert saved.crop(PAGE).tobytes() == screen.crop(PAGE).tobytes()


def test_profile_brings_a_setting_back(machine):
    machine.usb.write("MINE.CMO", bytes(9000))
    enter_setup(machine)
    open_profile_page(machine)
    save_as(machine, "f2", "MINE")
    machine.screenshot("profiles")
    machine.press("esc", "enter")

    open_page(machine, "Advanced", "SATA Configuration")
    click_value(machine, "Self Test", SWITCH_OFF)
    open_profile_page(machine)
    save_as(machine, "ctrl-f2", "changed")
    machine.press("enter", "enter")
    answer(machine, "want to load")
    answer(machine, "loaded successfully")
    save_as(machine, "ctrl-f2", "loaded")

    assert sorted(machine.usb.files()) == ["MINE.CMO", "changed_setting.txt", "loaded_setting.txt"]
    assert "Self Test [Disabled]" in machine.usb.read("changed_setting.txt").decode("utf-16")
    assert "Self Test [Enabled]" in machine.usb.read("loaded_setting.txt").decode("utf-16")
