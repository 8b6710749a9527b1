"""The popups of the graphical setup, its live readings and its change log."""

import pytest
from rig import setup_ui as ui
from test_boot import answer

MONITOR = (820, 132, 1024, 700)
HEADER = (0, 40, 1024, 88)
FAQ_BOX = (712, 597, 1012, 698)
ADMINISTRATOR_FIELD = slice(40, 80)


def test_an_administrator_password_is_asked_for_at_the_next_entry(machine):
    ui.enter_setup(machine)
    ui.open_page(machine, "Main", "Security", "Administrator Password")
    machine.wait_for_text("Create New Password", ui.POPUP)
    machine.press(*"a bc", "enter", *"a bc")
    machine.screenshot("password")
    machine.press("enter", "enter")
    ui.save_and_reset(machine)
    stored = machine.variables["ZELKVOSetup"][ADMINISTRATOR_FIELD]
    assert any(stored) and "A BC".encode("utf-16-le") not in stored.upper()

    machine.wait_for_post()
    machine.press("del", wait=False)
    answer(machine, "A BC")
    machine.wait_for_text("Advanced", ui.TABS)


def test_the_readings_are_live(machine):
    ui.enter_setup(machine)
    machine.wait_for_text("1024 MB", MONITOR)
    ui.open_page(machine, "Monitor")
    ui.find_row(machine, "RPM")
    first = machine.screenshot("monitor")
    for area in (MONITOR, ui.PAGE):
        machine.wait_until(lambda: machine.screenshot().crop(area) != first.crop(area), "a change")
    ui.open_page(machine, "Tuning", "DRAM Timing Control")
    machine.wait_for_text("420", ui.PAGE)
    machine.screenshot("timings")


def test_the_clock_is_set_and_the_language_outlasts_a_discard(machine):
    ui.enter_setup(machine, extra=["-rtc", "base=2013-01-31T09:05:00"])
    machine.click_text("Thursday", HEADER)
    machine.wait_for_text("System Date", ui.POPUP)
    machine.press("4", "enter", "down", "2", "4", "enter")
    machine.screenshot("date_time")
    machine.press("down", "enter")
    machine.wait_for_text("04/30/2013", HEADER)
    machine.wait_for_text("00:05", HEADER)

    machine.click_text("English", HEADER)
    machine.screenshot("languages")
    machine.click_text("Deutsch", (0, 80, 600, 400))
    machine.wait_for_text("Erweitert", ui.TABS)
    machine.press("f2", "enter")
    machine.screenshot("german")
    assert machine.variables["PlatformLang"].startswith(b"de-DE")


def test_a_save_lists_its_changes_and_last_modified_shows_them(machine):
    ui.enter_setup(machine)
    ui.open_page(machine, "Tuning")
    ui.choose(machine, "Overclock Tuner", "Manual")
    machine.press("f10")
    machine.wait_for_text("Overclock Tuner", ui.POPUP)
    machine.screenshot("save_reset")
    ui.click_default_button(machine)
    machine.wait_for_reset()
    stamp, change, _ = machine.variables["BiosEventLog"].decode("utf-16-le").split("\0")
    assert len(stamp) == len("[2013/01/31 09:05:00]")
    assert change == "Overclock Tuner [Auto]->[Manual]"

    ui.enter_setup(machine, power_on=False)
    machine.click_text("Last Modified", ui.FOOT)
    machine.wait_for_text("Overclock Tuner", ui.POPUP)
    machine.screenshot("last_modified")


@pytest.mark.parametrize("pointer, megabytes", [("usb-mouse", 256), ("ps2-mouse", 8192)])
def test_a_mouse_works_setup_and_the_memory_is_the_machines(machine, pointer, megabytes):
    ui.enter_setup(machine, pointer=pointer, megabytes=megabytes)
    summary = f"{megabytes} MB (DDR4"
    machine.wait_for_text(summary, ui.PAGE)
    machine.screenshot("main")
    machine.click_text("Monitor", ui.TABS)
    ui.find_row(machine, "CPU Fan")
    machine.screenshot("monitor")
    machine.press("f7")
    machine.wait_for_text(f"Memory: {summary}")
    machine.screenshot("simple_page")


def save_and_reset_lists(machine, *lines):
    """Whether F10's list holds these lines and names every change."""
    machine.press("f10")
    machine.wait_for_text("Save & reset", ui.POPUP)
    machine.screenshot("save_reset_list")
    shown = all(machine.find_text(line, ui.POPUP) for line in lines or ["You have not made any"])
    unlisted = machine.find_text("Other changes", ui.POPUP)
    machine.press("esc")
    machine.wait_for_text("Advanced", ui.TABS)
    return shown and not unlisted


def test_only_edits_are_listed_while_the_clock_runs_on_through_saves_and_discards(machine):
    ui.enter_setup(machine, extra=["-rtc", "base=2013-01-31T09:05:40"])
    assert save_and_reset_lists(machine)
    ui.open_page(machine, "Tuning")
    ui.choose(machine, "Overclock Tuner", "Manual")
    machine.wait_for_text("09:06", HEADER)
    ui.open_page(machine, "Exit")
    ui.find_row(machine, "Load Optimized Defaults")
    # "Save Changes" begins two other rows' names.
    machine.press("home", *["down"] * 5, "enter")
    machine.wait_for_text("Save configuration?", ui.POPUP)
    machine.press("enter")
    tuner = "Overclock Tuner [Auto]->[Manual]"
    assert save_and_reset_lists(machine, tuner)

    machine.wait_for_text("09:07", HEADER)
    machine.press("esc")
    machine.wait_for_text("Exit Without Saving", ui.POPUP)
    machine.press("enter")
    machine.click_text("Setup")
    machine.wait_for_text("Advanced", ui.TABS)
    assert save_and_reset_lists(machine, tuner)
    ui.open_page(machine, "Tuning")
    ui.choose(machine, "Memory Frequency", "DDR4-1600MHz")
    assert save_and_reset_lists(machine, tuner, "Memory Frequency [Auto]->[DDR4-1600MHz]")


@pytest.mark.parametrize("machine", ["1024x768", "1920x1080"], indirect=True)
def test_esc_closes_the_faq_box_and_goes_no_further(machine):
    ui.enter_setup(machine)
    machine.click_text("Search on FAQ", ui.FOOT)
    machine.wait_for_text("more answers", FAQ_BOX)
    machine.screenshot("faq_box")
    machine.press("esc")
    machine.wait_until(lambda: not machine.find_text("more answers", FAQ_BOX), "the box to close")
    machine.screenshot("faq_box_closed")
    assert not machine.find_text("Quit without saving?", ui.POPUP)
    machine.press("esc")
    machine.wait_for_text("Quit without saving?", ui.POPUP)


def test_keys_held_into_setup_leave_the_ps2_keyboard_and_mouse_working(machine):
    """A key that waits in the keyboard controller while setup switches the PS/2 mouse on."""
    machine.power_on(pointer="ps2-mouse", usb_keyboard=False)
    machine.wait_for_post()
    # As people do it: DEL again and again, on into setup, though no faster than the keyboard's
    # driver takes the keys, which the keyboard would drop otherwise.
    hammer = ["del"] * 10
    machine.wait_until(
        lambda: machine.find_text("Advanced", ui.TABS)
        or machine.press(*hammer, wait=False, gap=0.01),
        "setup",
    )
    machine.press(*hammer, wait=False, gap=0.01)
    machine.press("del")
    machine.press("right")
    machine.wait_for_text("Overclock Tuner", ui.PAGE)
    machine.click_text("Monitor", ui.TABS)
    ui.find_row(machine, "CPU Fan")
    machine.screenshot("monitor")
