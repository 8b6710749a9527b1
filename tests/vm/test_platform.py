"""The platform layer on the real firmware."""

import io
import lzma
import random
import zlib

from PIL import Image

SAMPLES = "D1F0A3B6-7C25-4E88-9B41-6A5E20C7F913"


def test_the_flash_starts_on_a_bare_machine_and_hears_its_ps2_keyboard(machine):
    machine.command = lambda: [
        *"qemu-system-x86_64 -M q35 -m 1024 -nic none -device qemu-xhci -device usb-tablet".split(),
        *("-drive", f"if=pflash,format=raw,file={machine.code_flash}"),
        *("-drive", f"if=pflash,format=raw,file={machine.variable_flash}"),
        *("-debugcon", f"file:{machine.debug_log}", "-global", "isa-debugcon.iobase=0x402"),
    ]
    machine.power_on()
    machine.wait_for_post()
    machine.press("x")


def test_strings_libraries_display_and_input(machine):
    plain = bytes(random.Random(1).choices(b"abcdefgh ", k=20_000))
    picture, png = Image.radial_gradient("L").convert("RGB").resize((64, 64)), io.BytesIO()
    picture.save(png, "PNG")
    samples = {
        "Plain": plain,
        "Deflated": zlib.compress(plain, wbits=-15),
        "Lzma": lzma.compress(plain, lzma.FORMAT_ALONE),
        "Png": png.getvalue(),
    }
    for name, value in samples.items():
        machine.variables.set(name, value, SAMPLES)
    machine.install_program("platform_check")
    machine.power_on()

    lines = [machine.wait_for_log("string ").split() for _ in range(9)]
    texts = {language: bytes.fromhex(text).decode("utf-16-be") for _, language, text in lines}
    assert (texts["en-US"], texts["de-DE"]) == ("Enabled", "Aktiviert")
    assert len(set(texts.values())) == 9

    assert machine.wait_for_log("lzma") == "lzma 1"
    assert machine.wait_for_log("inflate") == "inflate 500 interrupted 1"

    machine.wait_for_log("drawn")
    machine.wait_for_text("The platform holds")
    screen = machine.screenshot("platform")
    assert screen.size == (1024, 768)
    assert screen.crop((100, 200, 164, 264)).tobytes() == picture.tobytes()

    machine.press("+", "shift-tab", "f10")
    keys = [machine.wait_for_log("key ") for _ in range(3)]
    assert keys == ["key 0 2b 0", "key 0 9 2", "key 14 0 0"]
    machine.click(700, 300)
    machine.turn_wheel(1)
    buttons = [machine.wait_for_log("button") for _ in range(4)]
    assert buttons == [f"button {code} at 700,300" for code in (6, 0, 7, 0)]
