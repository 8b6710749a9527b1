"""The fan page and the graphics-card slot page."""

from rig import setup_ui as ui

# Offsets in the OviFan variable, for the processor fan under DC drive.
PROFILE, MIDDLE_TEMPERATURE, MIDDLE_DUTY = 1, 11, 13
MANUAL = 3

PRESETS = (256, 540, 1024, 600)
BUTTONS = (256, 695, 1024, 750)
CURVE_COLOUR = (0xF2, 0xB7, 0x00)  # Of the curve that the points shape.


def on_chart(degrees, percent):
    return 394 + round(degrees * 4.95), 218 + round((100 - percent) * 2.46)


def open_fan_page(machine, **entry):
    ui.enter_setup(machine, **entry)
    machine.press("f6")
    machine.wait_for_text("Turbo", PRESETS)


def curve_passes(machine, degrees, percent):
    x, y = on_chart(degrees, percent)
    return CURVE_COLOUR in machine.screenshot().crop((x - 3, y - 3, x + 3, y + 3)).getdata()


def test_dragged_fan_curve_is_there_after_the_reset(machine):
    open_fan_page(machine)
    machine.screenshot("standard")
    machine.click_text("Manual", PRESETS)
    assert not curve_passes(machine, 40, 30)
    machine.drag(on_chart(45, 60), on_chart(55, 40))
    machine.screenshot("dragged")
    machine.click_text("Apply", BUTTONS)
    machine.press("esc")
    ui.save_and_reset(machine)
    fans = machine.variables["OviFan"]
    assert (fans[PROFILE], fans[MIDDLE_TEMPERATURE], fans[MIDDLE_DUTY]) == (MANUAL, 55, 40)

    open_fan_page(machine, power_on=False)
    machine.screenshot("after_reset")
    assert curve_passes(machine, 40, 30)


def test_slot_page_shows_the_card_and_its_link_width(machine):
    ui.enter_setup(machine)
    ui.open_page(machine, "Tool", "Graphics Card Information")
    for text in ("Card: AMD GPU", "running at x16 Native", "NO VGA Card"):
        machine.wait_for_text(text, ui.PAGE)
    machine.screenshot("slots")
