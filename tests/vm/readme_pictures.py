"""Makes the README's pictures, docs/screenshots/*.png, on a new reference board whose monitor
prefers 1024 x 768. See ./dev --help. The machine is left in build/pictures/."""

import shutil
import sys
from pathlib import Path

from rig import setup_ui as ui
from rig.machine import Machine
from virtual_board import BUILD
from test_board_tools import BUTTONS, PRESETS, on_chart
from test_dashboard import BOOT_PRIORITY, CPU_FAN_SPEED, wait_for_change

PICTURES = Path(__file__).resolve().parents[2] / "docs" / "screenshots"
LANGUAGE_BUTTON = (200, 44, 420, 88)
LANGUAGES = 9
# Where the pointer rests while a picture is taken: over nothing that it would light up.
RESTING_PLACE = (1010, 640)


def take(machine, name, area=ui.PAGE):
    machine.move(*RESTING_PLACE)
    ui.wait_until_still(machine, area)
    machine.screenshot().save(PICTURES / f"{name}.png")
    print(f"docs/screenshots/{name}.png", flush=True)


def dashboard(machine):
    machine.press("f7")
    machine.wait_for_text("Boot Priority", BOOT_PRIORITY)
    wait_for_change(machine, CPU_FAN_SPEED, "a fan reading")
    take(machine, "dashboard", BOOT_PRIORITY)
    machine.press("f7")
    machine.wait_for_text("Advanced", ui.TABS)


def advanced_mode(machine):
    ui.open_page(machine, "Tuning")
    ui.click_value(machine, "Memory Frequency")
    machine.wait_for_text("DDR4-1600MHz", ui.PAGE)
    take(machine, "advanced")
    machine.press("esc")


def fan_control(machine):
    machine.press("f6")
    machine.click_text("Manual", PRESETS)
    machine.drag(on_chart(45, 60), on_chart(55, 40))
    machine.move(*on_chart(55, 40))
    ui.wait_until_still(machine)
    machine.screenshot().save(PICTURES / "fans.png")
    print("docs/screenshots/fans.png", flush=True)
    machine.click_text("Undo", BUTTONS)
    machine.press("esc")
    machine.wait_for_text("Advanced", ui.TABS)


def language_of(machine):
    return machine.variables["PlatformLang"].rstrip(b"\0")


def japanese(machine):
    ui.open_page(machine, "Monitor")
    row = ui.find_row(machine, "Motherboard Temperature")
    # The list's order is the board's, so step through it until Japanese comes.
    button = machine.wait_for_text("English", LANGUAGE_BUTTON)
    for _ in range(LANGUAGES):
        if language_of(machine) == b"ja-JP":
            break
        before = language_of(machine)
        machine.click(*button)
        machine.press("down", "enter")
        machine.wait_until(lambda: language_of(machine) != before, "another language")
    assert language_of(machine) == b"ja-JP", "no Japanese among the languages"
    # A row with the focus shows its help.
    machine.click(ui.VALUE_X // 2, row)
    take(machine, "japanese")


def main():
    PICTURES.mkdir(parents=True, exist_ok=True)
    # Its flash, drives and logs stay there, to be looked at when a picture cannot be taken.
    folder = BUILD / "pictures"
    shutil.rmtree(folder, ignore_errors=True)
    machine = Machine(folder)
    try:
        # As much memory as the desktop in the pictures has.
        ui.enter_setup(machine, megabytes=16384)
        for picture in (dashboard, advanced_mode, fan_control, japanese):
            picture(machine)
    finally:
        machine.power_off()


if __name__ == "__main__":
    sys.exit(main())
