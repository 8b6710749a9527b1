"""The boxes that the firmware's text console draws, as a screenshot shows them."""

from PIL import ImageChops

CELL_WIDTH, CELL_HEIGHT = 8, 19


def blue_box(picture):
    """The bounds (left, top, right, bottom) of the box's blue body, or None."""
    red, _, blue = picture.split()
    return ImageChops.subtract(blue, red).point(lambda level: level > 100).getbbox()


def size_in_cells(bounds):
    left, top, right, bottom = bounds
    return (round((right - left) / CELL_WIDTH), round((bottom - top) / CELL_HEIGHT))


def stands_in_the_middle(picture, bounds):
    """As far from the left edge as from the right, and from the top as from the bottom, to a
    cell."""
    left, top, right, bottom = bounds
    return (
        abs(left - (picture.width - right)) <= CELL_WIDTH
        and abs(top - (picture.height - bottom)) <= CELL_HEIGHT
    )


def wait_for_box(machine, name, size):
    """Until a box of `size` (columns, rows) shows; returns the screenshot and the box's bounds."""

    def shown():
        picture = machine.screenshot(name)
        bounds = blue_box(picture)
        return bounds and size_in_cells(bounds) == size and (picture, bounds)

    return machine.wait_until(shown, f"a box of {size[0]} x {size[1]} cells ({name})")
