"""Makes the reference board's HII package list with one simple font, from a bitmap font in .hex form.

build_console_font.py FONT.hex OUTPUT CHARACTERS... takes every character of the CHARACTERS files,
and the Cyrillic alphabet, that lies beyond Latin-1. The firmware's own font has the rest, box
drawing and arrows included.
"""

import struct
import sys
from pathlib import Path

from build_support import BuildError, guid_bytes, run_main

LIST_GUID = "6C2B9E14-3F70-4D85-A1C6-52E9D08B7F33"
LIST_HEADER_SIZE = 20
SIMPLE_FONTS_PACKAGE = 0x07
END_PACKAGE = 0xDF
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


def package(kind, body=b""):
    return struct.pack("<I", kind << 24 | 4 + len(body)) + body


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
    return package(SIMPLE_FONTS_PACKAGE, body)


def main():
    font, output, *characters = sys.argv[1:]
    packages = font_package(read_font(font), wanted_characters(characters)) + package(END_PACKAGE)
    header = guid_bytes(LIST_GUID) + struct.pack("<I", LIST_HEADER_SIZE + len(packages))
    Path(output).write_bytes(header + packages)


if __name__ == "__main__":
    run_main(main)
