"""Text, pictures, animation and the cursor on the real firmware."""

import io

from PIL import Image, ImageChops

PAGE = (0x20, 0x30, 0x40, 0xFF)
ABOVE_THE_RUNNER = (0, 0, 1024, 690)
RUNNER_TRACK = (0, 700, 1024, 740)


def difference(a, b):
    return ImageChops.difference(a, b).crop(ABOVE_THE_RUNNER).getbbox()


def test_text_picture_animation_and_cursor(machine):
    picture, png = Image.new("RGBA", (64, 64), "orange"), io.BytesIO()
    picture.putalpha(Image.radial_gradient("L").resize(picture.size))
    picture.save(png, "PNG")
    machine.disk.write("picture.png", png.getvalue())
    machine.install_program("ui_runtime")
    machine.power_on()
    machine.wait_for_log("desktop drawn")
    start = machine.screenshot("desktop")

    # Boxes in place of glyphs would make the two Chinese names alike, and the Japanese and Korean.
    names = [start.crop((100, y, 300, y + 40)) for y in range(100, 460, 40)]
    assert len({name.tobytes() for name in names}) == 9
    assert all(len(name.getcolors(1000)) > 40 for name in names), "text is not anti-aliased"

    expected = Image.alpha_composite(Image.new("RGBA", picture.size, PAGE), picture).convert("RGB")
    error = ImageChops.difference(start.crop((600, 100, 664, 164)), expected)
    assert max(high for _, high in error.getextrema()) <= 1

    track = start.crop(RUNNER_TRACK)
    machine.wait_until(lambda: machine.screenshot().crop(RUNNER_TRACK) != track, "the animation")

    for x, y in ((120, 110), (620, 120), (150, 300)):
        machine.move(x, y)

        def only_the_cursor_moved():
            screen = machine.screenshot()
            arrived = screen.getpixel((x + 3, y + 8)) == start.getpixel((515, 392)) != PAGE[:3]
            for area in ((x, y, x + 32, y + 32), (512, 384, 544, 416)):
                screen.paste(start.crop(area), area)
            return arrived and difference(screen, start) is None

        machine.wait_until(only_the_cursor_moved, f"the cursor at {x},{y}")
    machine.move(512, 384)
    machine.wait_until(lambda: difference(machine.screenshot(), start) is None, "the first screen")
