"""Makes the reference board's HII simple-font package from a bitmap font in .hex form.

build_console_font.py FONT.hex OUTPUT CHARACTERS... takes every character of the CHARACTERS files,
and the Cyrillic alphabet, that lies beyond Latin-1. The firmware's own font has the rest, box
drawing and arrows included.
"""

import struct
import sys
from pathlib import Path

from build_support import BuildError, run_main, write_if_changed

SIMPLE_FONTS_PACKAGE = 0x07
WIDE_ATTRIBUTE = 0x02
SOURCE_HEIGHT = 16
# Blank rows that make the cell 19 high and put the baseline where the firmware's font has it.
ABOVE, BELOW = bytes(1), bytes(2)

CYRILLIC = range(0x400, 0x460)
IN_FIRMWARE_FONT = (range(0x100), range(0x2190, 0x2194), range(0x2500, 0x25C5))


def read_font(path):
    entries = (line.split(":") for line in Path(path).read_text().split())
    return {int(code, 16): bytes.fromhex(bitmap) for code, bitmap in entries}


def wanted_characters(files):
    codes = {ord(character) for file in files for character in Path(file).read_text("utf-8")}
    codes.update(CYRILLIC)
    return sorted(code for code in codes if not any(code in part for part in IN_FIRMWARE_FONT))


def font_package(font, codes):
    narrow, wide = [], []
    for code in codes:
        if code > 0xFFFF or code not in font:
            raise BuildError(f"no console glyph for U+{code:04X}")
        bitmap = font[code]
        if len(bitmap) == SOURCE_HEIGHT:
            narrow.append(struct.pack("<HB", code, 0) + ABOVE + bitmap + BELOW)
        else:
            halves = b"".join(ABOVE + bitmap[half::2] + BELOW for half in (0, 1))
            wide.append(struct.pack("<HB", code, WIDE_ATTRIBUTE) + halves + bytes(3))
    body = struct.pack("<HH", len(narrow), len(wide)) + b"".join(narrow + wide)
    return struct.pack("<I", SIMPLE_FONTS_PACKAGE << 24 | 4 + len(body)) + body


def main():
    font, output, *characters = sys.argv[1:]
    write_if_changed(output, font_package(read_font(font), wanted_characters(characters)))


if __name__ == "__main__":
    run_main(main)
