"""The tuning wizard and the RAID wizard, across the resets that they ask for."""

from rig import setup_ui as ui

# Offsets in the Setup variable.
SATA_MODE, SCENARIO, COOLER = 249, 457, 458

TABS = (720, 96, 950, 156)
PAGE = (340, 160, 950, 600)
MONITOR = (816, 138, 1012, 694)


def test_the_tuned_clock_shows_after_the_reset(machine):
    ui.enter_setup(machine)
    machine.press("f11")
    machine.wait_for_text("BCLK", PAGE)
    machine.screenshot("overview")
    machine.press("enter")
    machine.click_text("Gaming/Media Editing", PAGE)
    machine.press("right", "enter")
    machine.click_text("Water cooler", PAGE)
    machine.press("right", "right", "right", "enter")
    machine.wait_for_text("CPU performance", PAGE)
    machine.screenshot("estimate")
    machine.press("enter", "enter")  # A step without choices starts on Next.
    machine.wait_for_reset()
    assert machine.variables["Setup"][SCENARIO : COOLER + 1] == bytes([2, 2])

    ui.enter_setup(machine, power_on=False)
    machine.wait_for_text("4284", MONITOR)
    machine.screenshot("tuned")


def test_raid_is_enabled_and_a_new_volume_shows_in_the_viewer(machine):
    ui.enter_setup(machine)
    machine.press("f11")
    machine.click_text("RAID", TABS)
    machine.wait_for_text("From AHCI to RAID", PAGE)
    machine.press("enter", "enter")
    machine.wait_for_reset()

    machine.wait_for_post()
    machine.wait_for_text("Please select the port", PAGE)
    assert machine.variables["Setup"][SATA_MODE] == 1
    machine.press("right", "enter", "right", "enter")
    machine.wait_for_text("These disks are available", PAGE)
    machine.screenshot("disks")
    machine.press("enter", *["right", "right", "right", "enter"] * 2)
    machine.wait_for_text("The following drives", ui.POPUP)
    machine.press("left", "enter", "left", "enter")  # Each question starts on Cancel.
    machine.wait_for_text("Congratulations", ui.POPUP)
    machine.screenshot("result")
    machine.press("enter", "enter")
    machine.wait_for_reset()

    ui.enter_setup(machine, power_on=False)
    machine.press("f11")
    machine.click_text("RAID", TABS)
    machine.press("right", "right", "enter", "left", "left", "enter")
    machine.wait_for_text("Level: RAID 1", PAGE)
    machine.screenshot("viewer")


def test_shift_tab_walks_back_from_next_to_the_last_tab(machine):
    ui.enter_setup(machine)
    machine.press("f11")
    machine.wait_for_text("BCLK", PAGE)
    machine.press("shift-tab", "enter")  # The focus starts on Next; before it lies the RAID tab.
    machine.wait_for_text("From AHCI to RAID", PAGE)
    machine.screenshot("raid_tab")
