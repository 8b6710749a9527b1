"""The main road: DEL, change a setting, save, and the setting holds."""

import struct

from rig import setup_ui as ui
from rig.screen_text import ScreenText

# Offsets in the Setup variable.
OVERCLOCK_TUNER, BASE_CLOCK, SPREAD_SPECTRUM = 64, 65, 70

# Keys of the on-screen keyboard's numeric layout, which stands below the base clock's field: there
# it leaves the field and its help in sight.
KEYPAD_0, KEYPAD_1, KEYPAD_4, KEYPAD_ENTER = (480, 354), (417, 322), (417, 290), (575, 354)


def tuning(machine):
    setup = machine.variables["Setup"]
    return setup[OVERCLOCK_TUNER], setup[BASE_CLOCK], setup[SPREAD_SPECTRUM]


def test_by_keyboard_settings_are_saved_discarded_and_reset_to_defaults(machine):
    ui.enter_setup(machine)
    factory = tuning(machine)
    machine.screenshot("main")
    machine.press("down", "down", "down")
    machine.type("Rack-7")
    machine.press("enter", "right", "enter", "down", "enter", "down")
    machine.type("104")
    machine.press("enter", *["down"] * 6, "enter")
    machine.screenshot("tuning")
    assert tuning(machine) == factory
    ui.save_and_reset(machine)
    saved = machine.variables["Setup"]
    assert tuning(machine) == (1, 104, 0)

    ui.enter_setup(machine, power_on=False)
    machine.wait_for_text("Rack-7", ui.PAGE)
    machine.press("f5")
    machine.wait_for_text("Load Optimized Defaults?", ui.POPUP)
    machine.screenshot("defaults")
    machine.press("enter", "left", "left", "down", "down", "enter")
    machine.wait_for_text("Quit without saving?", ui.POPUP)
    machine.press("enter", wait=False)
    machine.wait_for_log("Booted from the disk.")
    assert machine.variables["Setup"] == saved

    machine.reset()
    ui.enter_setup(machine, power_on=False)
    machine.press("f5", "enter")
    ui.save_and_reset(machine)
    assert tuning(machine) == factory


def test_by_pointer_a_choice_a_number_and_a_switch_are_saved_and_logged(machine):
    ui.enter_setup(machine)
    ui.open_page(machine, "Tuning")
    ui.choose(machine, "Overclock Tuner", "Manual")
    ui.click_value(machine, "Base Clock")
    for key in (KEYPAD_1, KEYPAD_0, KEYPAD_4, KEYPAD_ENTER):
        machine.click(*key)
    ui.click_value(machine, "Spread Spectrum", offset=84)
    machine.turn_wheel(-12)
    machine.wait_for_text("DRAM Voltage", ui.PAGE)
    ui.open_page(machine, "Exit", "Save Changes & Reset")
    machine.wait_for_text("Base Clock", ui.POPUP)
    machine.screenshot("save_reset")
    ui.click_default_button(machine)
    machine.wait_for_reset()
    assert tuning(machine) == (1, 104, 0)

    ui.enter_setup(machine, power_on=False)
    machine.click_text("Last Modified", ui.FOOT)
    for prompt in ("Overclock Tuner", "Base Clock", "Spread Spectrum"):
        machine.wait_for_text(prompt, ui.POPUP)


def test_the_stock_drivers_forms_work(machine):
    ui.enter_setup(machine)
    ui.open_page(machine, "Advanced", "Platform Configuration")
    ui.choose(machine, "Change Preferred", "800x600")
    machine.screenshot("platform")
    machine.click_text("Commit Changes and Exit", ui.PAGE)
    machine.wait_until(lambda: machine.variables.get("PlatformConfig"), "the driver's variable")
    assert struct.unpack("<II", machine.variables["PlatformConfig"][:8]) == (800, 600)

    # The last of the Advanced tab's links lies below the page's edge.
    machine.turn_wheel(-3)
    ui.wait_until_still(machine)
    machine.click_text("RAM Disk Configuration", ui.PAGE)
    machine.click_text("Create raw", ui.PAGE)
    ui.click_value(machine, "Size (Hex)")
    machine.type("10000")
    machine.press("enter")
    machine.screenshot("create")
    machine.click_text("Create & Exit", ui.PAGE)
    machine.wait_for_text("Created RAM disk list", ui.PAGE)
    machine.wait_until(lambda: "[0x" in str(ScreenText(machine.screenshot())), "its address")
    machine.screenshot("ram_disk")


def test_each_language_is_drawn_and_stored_at_once(machine):
    ui.enter_setup(machine)
    tabs = {}
    for _ in range(9):
        machine.press("+")
        code = machine.variables["PlatformLang"].rstrip(b"\0").decode()
        ui.wait_until_still(machine, ui.TABS)
        tabs[code] = machine.screenshot(code).crop(ui.TABS).tobytes()
    assert len(set(tabs.values())) == 9
