"""The reference board under a test's control: keys and pointer in; screen, flash and files out."""

import itertools
import socket
import subprocess
import time

from PIL import Image

from rig.qmp import Qmp
from rig.screen_text import READINGS, ScreenText
from rig.variable_flash import VariableFlash
from virtual_board import BUILD, DEFAULT_LOADER, POINTERS, VirtualBoard

# Generous, since machines are noisy. A journey that goes well never waits this long.
PATIENCE = 180

# Text dialogs drop a key that follows another within 100 ms.
KEY_GAP = 0.15
# How often a held key repeats, at a keyboard's fastest.
KEY_REPEAT = 0.033

TABLET_RANGE = 0x8000
# The longest move that either mouse reports at once.
MOUSE_STEP = 127

# Attempts at the usual way of reading the screen before the others are tried.
HEAD_START = 12

KEY_NAMES = {"enter": "ret", "del": "delete", "space": "spc", "pagedown": "pgdn", "pageup": "pgup"}
PLAIN_KEYS = dict(
    zip(
        " -=[];'`\\,./",
        "spc minus equal bracket_left bracket_right semicolon apostrophe grave_accent backslash "
        "comma dot slash".split(),
    )
)
SHIFTED_KEYS = dict(zip('!@#$%^&*()_+{}:"~|<>?', "1234567890-=[];'`\\,./"))


def _key_codes(key):
    """'a', 'A', '+', 'f10', 'enter', 'ctrl-f2'."""
    if len(key) > 1:
        return [KEY_NAMES.get(name, name) for name in key.split("-")]
    plain = SHIFTED_KEYS.get(key, key.lower())
    return ["shift"] * (plain != key) + [PLAIN_KEYS.get(plain, plain)]


class Machine(VirtualBoard):
    def __init__(self, folder, display="1024x768"):
        super().__init__(folder, display)
        self.create()
        self.variables = VariableFlash(self.variable_flash)
        self._process = None
        self._qmp = None
        self._log_read = 0
        self._last_read = (None, None)
        self._pointer = POINTERS[0]
        self._held = False
        self._at = None

    # Power

    def make_usb_bootable(self):
        self.usb.write(DEFAULT_LOADER, (BUILD / "sample_loader.efi").read_bytes())

    def install_program(self, name):
        """Makes the program of tests/vm/drivers/NAME/ the boot disk's loader."""
        self.disk.write(DEFAULT_LOADER, (BUILD / "vm" / f"{name}.efi").read_bytes())

    def power_on(self, extra=(), **devices):
        """`devices` are those of VirtualBoard.command; `extra` are more options for QEMU."""
        ours, theirs = socket.socketpair()
        control = ["-chardev", f"socket,id=qmp,fd={theirs.fileno()}", "-mon", "qmp,mode=control"]
        command = self.command(**devices) + ["-display", "none", *control, *extra]
        self._pointer = devices.get("pointer", POINTERS[0])
        self._held = False
        with theirs:
            self._process = subprocess.Popen(command, pass_fds=[theirs.fileno()])
        self._qmp = Qmp(ours)
        self._log_read = 0

    def is_on(self):
        return self._process is not None and self._process.poll() is None

    def power_off(self):
        """Pulls the plug."""
        if self._process:
            self._process.kill()
            self._process.wait()
        if self._qmp:
            self._qmp.close()
        self._process = self._qmp = None

    def reset(self):
        self._qmp.execute("system_reset")
        self.wait_for_reset()

    # Waiting

    def wait_until(self, condition, what="the condition", patience=PATIENCE, pause=0.05):
        """Returns the condition's first true value."""
        deadline = time.monotonic() + patience
        while not (result := condition()):
            assert time.monotonic() < deadline, f"waited in vain for {what}"
            time.sleep(pause)
        return result

    def log(self):
        """What the board has written to its debug port since power-on."""
        return self.debug_log.read_text(errors="replace")

    def wait_for_log(self, text):
        """Waits for the next line that holds the text, after the last one waited for; returns it."""
        self.wait_until(lambda: "\n" in self.log()[self._log_read :].partition(text)[2], repr(text))
        log = self.log()
        found = log.index(text, self._log_read)
        self._log_read = log.index("\n", found)
        return log[log.rfind("\n", 0, found) + 1 : self._log_read]

    def wait_for_post(self):
        """Until the consoles are up and the POST hot keys work."""
        self.wait_for_log("post done")

    def wait_for_reset(self):
        self.wait_until(self.has_reset, "a reset")
        self._qmp.events.remove("RESET")

    def has_reset(self):
        """Whether the machine has reset since the last reset that was waited for."""
        self._qmp.execute("query-status")
        return "RESET" in self._qmp.events

    # The screen

    def screenshot(self, name=None):
        """With a name, it is also kept as NAME.png."""
        path = self.folder / "screen.ppm"
        self._qmp.execute("screendump", filename=str(path))
        with Image.open(path) as file:
            picture = file.convert("RGB")
        path.unlink()
        if name:
            picture.save(self.folder / f"{name}.png")
        return picture

    def find_text(self, text, area=None, reading=READINGS[0]):
        """Where the text is now, or None. Reading takes a second, less for a small `area`
        (left, top, right, bottom)."""
        picture = self.screenshot().crop(area)
        if (picture, reading) != self._last_read[0]:
            self._last_read = ((picture, reading), ScreenText(picture, reading))
        place = self._last_read[1].find(text)
        left, top = area[:2] if area else (0, 0)
        return place and (left + place[0], top + place[1])

    def wait_for_text(self, text, area=None):
        # The other ways are for a text that is there and misread, so the first gets a head start.
        readings = itertools.chain(READINGS[:1] * HEAD_START, itertools.cycle(READINGS))
        try:
            return self.wait_until(lambda: self.find_text(text, area, next(readings)), repr(text))
        except AssertionError as failure:
            raise AssertionError(f"{failure}; the screen reads: {self._last_read[1]}") from None

    # Input. Each waits until the firmware has taken it and asks for more, or has reset. Where
    # neither will happen, as when it starts an operating system, pass wait=False.

    def press(self, *keys, wait=True, gap=KEY_GAP):
        for key in keys:
            codes = [{"type": "qcode", "data": code} for code in _key_codes(key)]
            events = [{"key": code, "down": True} for code in codes]
            events += [{"key": code, "down": False} for code in reversed(codes)]
            self._send("keyboard", [("key", event) for event in events], wait)
            time.sleep(gap)

    def hold_key(self, key, seconds):
        """Holds the key down for that long, repeating as a held key does, and lets it go. It waits
        for nothing else, so that it may start at power-on."""
        codes = [{"type": "qcode", "data": code} for code in _key_codes(key)]
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self._qmp.execute("input-send-event", events=self._key_events(codes, True))
            time.sleep(KEY_REPEAT)
        self._qmp.execute("input-send-event", events=self._key_events(reversed(codes), False))

    @staticmethod
    def _key_events(codes, down):
        return [{"type": "key", "data": {"key": code, "down": down}} for code in codes]

    def type(self, text):
        self.press(*text)

    def move(self, x, y):
        size = self.screenshot().size
        if self._pointer == "usb-tablet":
            values = [(2 * at + 1) * TABLET_RANGE // (2 * length) for at, length in zip((x, y), size)]
            self._send("pointer", [("abs", {"axis": a, "value": v}) for a, v in zip("xy", values)])
            return
        # A mouse only says how far it went. Setup puts the pointer in the middle whenever it
        # starts, so it is first pushed into the top left corner, unless a button is held.
        if not self._held or self._at is None:
            self._move_by(-size[0], -size[1])
            self._at = (0, 0)
        self._move_by(x - self._at[0], y - self._at[1])
        self._at = (x, y)

    def _move_by(self, dx, dy):
        # In steps that one report carries: the board can tell only when a report has been dealt
        # with, not whether QEMU has more of a longer move to send.
        while dx or dy:
            step = [max(-MOUSE_STEP, min(MOUSE_STEP, d)) for d in (dx, dy)]
            self._send("pointer", [("rel", {"axis": a, "value": v}) for a, v in zip("xy", step)])
            dx, dy = dx - step[0], dy - step[1]

    def hold(self, down, button="left", wait=True):
        self._held = down
        self._send("pointer", [("btn", {"button": button, "down": down})], wait)

    def click(self, x, y, button="left", wait=True):
        self.move(x, y)
        self.hold(True, button)
        self.hold(False, button, wait)

    def click_text(self, text, area=None, wait=True):
        self.click(*self.wait_for_text(text, area), wait=wait)

    def drag(self, start, end, steps=6):
        self.move(*start)
        self.hold(True)
        for step in range(1, steps + 1):
            self.move(*(a + (b - a) * step // steps for a, b in zip(start, end)))
        self.hold(False)

    def turn_wheel(self, steps_up):
        for _ in range(abs(steps_up)):
            button = "wheel-up" if steps_up > 0 else "wheel-down"
            self._send("pointer", [("btn", {"button": button, "down": d}) for d in (True, False)])

    def _send(self, device, events, wait=True):
        idle = f"{device} idle"
        before = self.log().count(idle)
        self._qmp.execute("input-send-event", events=[{"type": t, "data": d} for t, d in events])
        if wait:
            self.wait_until(lambda: self.log().count(idle) > before or self.has_reset(), idle)
