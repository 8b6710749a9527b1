"""Makes the decoders' test pictures with independent programs.

make_pictures.py OUT writes OUT/seeds/{bmp,jpeg,png}/NAME and, for those that the decoders must read,
the reference pixels OUT/pictures/NAME as blue, green, red, 255.
"""

import io
import random
import struct
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageDraw


def scene(width, height):
    """Gradients, hard edges and saturated colours."""
    ramp = Image.linear_gradient("L")
    bands = (ramp, ramp.rotate(90), Image.radial_gradient("L"))
    image = Image.merge("RGB", [band.resize((width, height)) for band in bands])
    draw = ImageDraw.Draw(image)
    draw.ellipse((width // 8, height // 4, width // 2, height - 2), fill="red", outline="white")
    draw.line((0, height, width, 0), fill="blue", width=2)
    return image


def encoded(image, kind):
    file = io.BytesIO()
    image.save(file, kind)
    return file.getvalue()


def bitmap(depth, width=5, height=3):
    """Random palette and pixels, padding included."""
    noise = random.Random(depth)
    palette = noise.randbytes(4 << depth) if depth <= 8 else b""
    rows = noise.randbytes((width * depth + 31) // 32 * 4 * height)
    start = 54 + len(palette)
    header = struct.pack("<2sI4xIIiiHH24x", b"BM", start + len(rows), start, 40, width, height, 1, depth)
    return header + palette + rows


def palette_bitmaps():
    """Indexed files as a common writer makes them: its newest info header (124 bytes), and the
    same cut down to the one before it (108 bytes)."""
    for colours, depth in ((2, 1), (16, 4), (200, 8)):
        newest = run(f"/usr/bin/convert png:- -colors {colours} -type Palette -compress None bmp:-",
                     encoded(scene(9, 6), "PNG"))
        info_size, bits = struct.unpack_from("<I10xH", newest, 14)
        assert (info_size, bits) == (124, depth), (info_size, bits)
        older = bytearray(newest[:14 + 108] + newest[14 + 124:])
        struct.pack_into("<I4xI", older, 2, len(older), struct.unpack_from("<I", newest, 10)[0] - 16)
        struct.pack_into("<I", older, 14, 108)
        yield f"{depth}-v5.bmp", newest
        yield f"{depth}-v4.bmp", bytes(older)


def bit_field_bitmaps():
    """32-bit files that name their channels by bit fields: as a common writer makes one from a
    picture with transparency (its newest info header, alpha in the top byte), and one whose masks
    follow the shortest info header, red in the top byte."""
    picture = scene(9, 6).convert("RGBA")
    picture.putalpha(Image.linear_gradient("L").resize((9, 6)))
    newest = run("/usr/bin/convert png:- -compress None bmp:-", encoded(picture, "PNG"))
    info_size, bits, compression = struct.unpack_from("<I10xHI", newest, 14)
    assert (info_size, bits, compression) == (124, 32, 3), (info_size, bits, compression)
    assert struct.unpack_from("<4I", newest, 54) == (0xFF0000, 0xFF00, 0xFF, 0xFF000000)
    yield "32-fields-v5.bmp", newest

    width, height = 5, 3
    rows = random.Random(33).randbytes(width * 4 * height)
    start = 54 + 12
    header = struct.pack("<2sI4xIIiiHHI20x", b"BM", start + len(rows), start, 40, width, height, 1, 32, 3)
    yield "32-fields.bmp", header + struct.pack("<3I", 0xFF000000, 0xFF0000, 0xFF00) + rows


def run(command, data):
    return subprocess.run(command.split(), input=data, stdout=subprocess.PIPE, check=True).stdout


def main(out):
    def write(path, data):
        (out / path).parent.mkdir(parents=True, exist_ok=True)
        (out / path).write_bytes(data)

    def write_reference(name, file):
        pixels = Image.open(io.BytesIO(file)).convert("RGB").convert("RGBA")
        write(f"pictures/{name}", pixels.tobytes("raw", "BGRA"))

    for depth in (1, 4, 8, 24, 32):
        write(f"seeds/bmp/{depth}.bmp", bitmap(depth))
        write_reference(f"{depth}.bmp", bitmap(depth))
    write("seeds/bmp/16.bmp", bitmap(16))
    for name, file in (*palette_bitmaps(), *bit_field_bitmaps()):
        write(f"seeds/bmp/{name}", file)
        write_reference(name, file)

    for mode in ("1", "L", "P", "RGB"):
        file = encoded(scene(21, 11).convert(mode), "PNG")
        write(f"seeds/png/{mode}.png", file)
        write_reference(f"{mode}.png", file)

    for name, size, options, readable in (
        ("420-restart.jpg", (100, 50), "-sample 2x2 -restart 3B", True),
        ("420-large.jpg", (100, 50), "-sample 2x2", True),
        ("420.jpg", (32, 16), "-sample 2x2 -optimize -quality 100", True),
        ("444.jpg", (21, 11), "-sample 1x1", True),
        ("422.jpg", (16, 16), "-sample 2x1", False),
        ("grey.jpg", (16, 16), "-grayscale", False),
        ("progressive.jpg", (16, 16), "-progressive", False),
    ):
        file = run(f"cjpeg {options}", encoded(scene(*size), "PPM"))
        write(f"seeds/jpeg/{name}", file)
        if readable:
            write_reference(name, run("djpeg -nosmooth", file))
    write("pictures/done", b"")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
