"""Pulling the plug in the middle of a save.

The moments are random; to replay a failure, give its seed: POWER_CUT_SEED=N ./dev test vm -k power
"""

import os
import random
import time

from rig import setup_ui as ui

SPREAD_SPECTRUM = 70  # Its offset in the Setup variable.
CUTS = 8
EVENT_LOG = "BiosEventLog"


def comparable(name, value):
    """The change log starts with the time of the save, which differs from save to save."""
    if name == EVENT_LOG and value is not None:
        return tuple(value.decode("utf-16-le", "replace").split("\0")[1:])
    return value


def start_save(machine):
    """Flips Spread Spectrum, presses F10 and confirms; returns the variables just before."""
    ui.open_page(machine, "Tuning")
    old = machine.variables["Setup"]
    ui.click_value(machine, "Spread Spectrum", offset=84 if old[SPREAD_SPECTRUM] else 24)
    machine.press("f10")
    machine.wait_for_text("Spread Spectrum", ui.POPUP)
    untouched = machine.variable_flash.read_bytes()
    before = machine.variables.all()
    machine.press("enter", wait=False, gap=0)
    machine.wait_until(lambda: machine.variable_flash.read_bytes() != untouched, pause=0)
    return untouched, before


def whole_save(machine):
    """Lets a save run to its reset; gives the seconds that it wrote the flash for."""
    started = last_change = time.monotonic()
    last = machine.variable_flash.read_bytes()

    def reset_yet():
        nonlocal last, last_change
        if (now := machine.variable_flash.read_bytes()) != last:
            last, last_change = now, time.monotonic()
        return machine.has_reset()

    machine.wait_until(reset_yet, "the reset after the save", pause=0)
    return last_change - started


def test_a_save_cut_short_leaves_each_variable_old_or_new(machine):
    seed = int(os.environ.get("POWER_CUT_SEED", random.randrange(1 << 32)))
    ui.enter_setup(machine)

    # A whole save first, to learn what it writes and for how long.
    untouched, old = start_save(machine)
    length = whole_save(machine)
    new = machine.variables.all()
    machine.power_off()
    written = {key for key in old.keys() | new.keys() if old.get(key) != new.get(key)}
    setup = next(key for key in new if key[0] == "Setup")
    assert setup in written, "the save did not write the setting"
    # As parts of the save's length, which varies from run to run; some past its end, when it has
    # written everything.
    chance = random.Random(seed)
    moments = sorted(chance.uniform(0, 1.6) * length for _ in range(CUTS))
    print(f"seed {seed}: the save writes {sorted(name for name, _ in written)} over {length:.3f} s")
    print("cuts after " + ", ".join(f"{moment:.3f}" for moment in moments) + " s")

    for moment in moments:
        machine.variable_flash.write_bytes(untouched)
        ui.enter_setup(machine)
        _, before = start_save(machine)
        time.sleep(moment)
        machine.power_off()
        what = f"cut {moment:.3f} s into the save (seed {seed})"

        assert machine.variables.damage() is None, f"{what}: {machine.variables.damage()}"
        cut = machine.variables.all()
        for key in before.keys() | cut.keys():
            name, value = key[0], comparable(key[0], cut.get(key))
            allowed = {comparable(name, before.get(key))}
            if key in written:
                allowed.add(comparable(name, new.get(key)))
            assert value in allowed, f"{what}: {name} is neither old nor new"
        landed = sorted(key[0] for key in written if cut.get(key) == new.get(key))
        print(f"cut after {moment:.3f} s: new {landed}")

        ui.enter_setup(machine)
        damage = machine.variables.damage()
        assert damage is None, f"{what}, then booted again: {damage}"
        assert machine.variables.all()[setup] == cut[setup], f"{what}: booting lost the setting"
        machine.power_off()
