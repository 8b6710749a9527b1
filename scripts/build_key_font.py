"""Renders the labels' glyphs of the reference board's on-screen keyboard from setup's own face.

build_key_font.py FACE.ttf SIZE OUTPUT

The board draws its keyboard without the driver's text engine, so it gets the glyphs ready made:
printable ASCII and the four arrows, as 8-bit coverage. Little-endian layout:
  "KEYF", u16 size in pixels, u16 height of a capital above the baseline, u16 glyph count,
  then per glyph: u16 character, i16 left and i16 top of its picture from the pen on the baseline
  (top is negative above it), u16 width, u16 height, u16 advance, and width x height coverage bytes.
"""

import struct
import sys

from PIL import Image, ImageDraw, ImageFont

from build_support import BuildError, run_main, write_if_changed

CHARACTERS = [*range(0x21, 0x7F), *range(0x2190, 0x2194)]
CAPITAL = "H"


def glyph(font, character):
    left, top, right, bottom = font.getbbox(character, anchor="ls")
    width, height = max(right - left, 0), max(bottom - top, 0)
    picture = Image.new("L", (width, height))
    if width and height:
        ImageDraw.Draw(picture).text((-left, -top), character, font=font, fill=255, anchor="ls")
    advance = round(font.getlength(character))
    header = struct.pack("<HhhHHH", ord(character), left, top, width, height, advance)
    return header + picture.tobytes()


def main():
    if len(sys.argv) != 4:
        raise BuildError("usage: build_key_font.py FACE.ttf SIZE OUTPUT")
    face, size, output = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    font = ImageFont.truetype(face, size)
    capital = -font.getbbox(CAPITAL, anchor="ls")[1]
    glyphs = [glyph(font, chr(code)) for code in CHARACTERS]
    header = b"KEYF" + struct.pack("<HHH", size, capital, len(glyphs))
    write_if_changed(output, header + b"".join(glyphs))


run_main(main)
