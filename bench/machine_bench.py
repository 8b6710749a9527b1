"""How soon setup answers in the virtual machine, and how large the driver is."""

import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
sys.path[:0] = [str(ROOT / "scripts"), str(ROOT / "tests/vm")]

from rig.machine import Machine
from rig.setup_ui import ACCENT
from virtual_board import FIRMWARE

# Where the accent colour shows: in the logo, and in the line under the current tab.
LOGO = (400, 150, 624, 400)
TAB_LINE = (0, 120, 1024, 128)


def shows_accent(machine, area):
    colours = machine.screenshot().crop(area).getcolors(1 << 20)
    return ACCENT in (colour for _, colour in colours)


def time_until(machine, condition):
    start = time.monotonic()
    machine.wait_until(condition, pause=0.005)
    return time.monotonic() - start


def main():
    with tempfile.TemporaryDirectory() as folder:
        machine = Machine(folder)
        try:
            machine.power_on()
            to_logo = time_until(machine, lambda: shows_accent(machine, LOGO))
            machine.press("del", wait=False, gap=0)
            to_frame = time_until(machine, lambda: shows_accent(machine, TAB_LINE))
        finally:
            machine.power_off()
    print(f"power-on to logo {to_logo:.2f} s, DEL to first frame {to_frame:.2f} s: ", end="")
    print(f"ratio {to_frame / to_logo:.2f} (target 0.25)")
    print(f"setup.efi {(FIRMWARE / 'setup.efi').stat().st_size / 2**20:.2f} MiB (target 2)")


if __name__ == "__main__":
    main()
