"""The boot-screen dialogs on the real console."""

from rig.console_boxes import CELL_HEIGHT, wait_for_box


def test_another_driver_uses_every_dialog(machine):
    machine.install_program("dialog_client")
    machine.power_on()

    machine.wait_for_log("asking")
    wait_for_box(machine, "choice", (33, 7))
    screen = machine.screenshot()
    assert screen.getpixel((screen.width // 2, screen.height // 2 + CELL_HEIGHT))[2], "off centre"
    machine.press("right", "enter")
    assert machine.wait_for_log("choice") == "choice 1"

    # The Japanese line is the widest only if its glyphs exist and take two cells each.
    wait_for_box(machine, "languages", (34, 15))
    machine.press("enter")
    assert machine.wait_for_log("choice") == "choice 0"

    machine.wait_for_log("working")
    wait_for_box(machine, "progress", (45, 7))
    machine.press("esc")

    machine.wait_for_log("choosing")
    machine.press("down", "down")
    machine.screenshot("selection")
    machine.press("enter")
    assert machine.wait_for_log("selected") == "selected 4"

    machine.wait_for_log("filling")
    machine.type("1a!2345")
    machine.press("enter", "x", "Y")
    machine.screenshot("menu")
    machine.press("enter", wait=False)
    assert machine.wait_for_log("fields") == "fields 1234 xY"
