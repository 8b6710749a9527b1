"""Pulling the plug in the middle of a save."""

import time

from rig import setup_ui as ui

SPREAD_SPECTRUM = 70  # Its offset in the Setup variable.


def test_a_save_cut_short_leaves_each_setting_old_or_new(machine):
    ui.enter_setup(machine)
    # The delay counts from the save's first change to the flash, and only varies where it is cut.
    for delay in (0, 0.01, 0.05):
        old = machine.variables["Setup"]
        ui.open_page(machine, "Tuning")
        ui.click_value(machine, "Spread Spectrum", offset=84 if old[SPREAD_SPECTRUM] else 24)
        machine.press("f10")
        machine.wait_for_text("Spread Spectrum", ui.POPUP)
        untouched = machine.variable_flash.read_bytes()
        machine.press("enter", wait=False, gap=0)
        machine.wait_until(lambda: machine.variable_flash.read_bytes() != untouched, pause=0)
        time.sleep(delay)
        machine.power_off()

        ui.enter_setup(machine)
        new = bytearray(old)
        new[SPREAD_SPECTRUM] ^= 1
        assert machine.variables["Setup"] in (old, new)
