"""The graphical setup, as the journeys see it. Reading is much faster in a small area."""

TABS = (0, 88, 1024, 128)
PAGE = (0, 132, 810, 610)
FOOT = (0, 704, 1024, 742)
HELP = (12, 614, 804, 694)
PATH_LINE = (0, 44, 512, 88)
POPUP = (140, 120, 884, 648)

ACCENT = (0xF2, 0xB7, 0x00)

# Where the values of the rows begin.
VALUE_X = 464
# The right half of a switch, from there.
SWITCH_OFF = 84


def enter_setup(machine, power_on=True, **devices):
    """Presses DEL during POST and waits for the advanced frame."""
    if power_on:
        machine.power_on(**devices)
    machine.wait_for_post()
    machine.press("del", wait=False)
    machine.wait_for_text("Advanced", TABS)


def wait_until_still(machine, area=PAGE):
    """Until a page has finished sliding or scrolling."""
    last = [None]

    def is_still():
        last.append(machine.screenshot().crop(area))
        return len(last) > 3 and last[-1] == last[-2] == last[-3]

    machine.wait_until(is_still, "the page to come to rest")


def open_page(machine, tab, *links):
    """By pointer: a tab, then the links that lead on from it."""
    machine.click_text(tab, TABS)
    for link in links:
        find_row(machine, link)
        machine.click_text(link, PAGE)


def find_row(machine, prompt):
    """The row's y."""
    machine.wait_for_text(prompt, PAGE)
    wait_until_still(machine)
    return machine.wait_for_text(prompt, PAGE)[1]


def click_value(machine, prompt, offset=24):
    """Clicks the row's control, `offset` pixels from its left edge."""
    machine.click(VALUE_X + offset, find_row(machine, prompt))


def choose(machine, prompt, option):
    click_value(machine, prompt)
    machine.click_text(option, (VALUE_X, *PAGE[1:]))


def click_default_button(machine):
    """The popup's button that has the focus: the lowest thing in the accent colour."""
    screen = machine.screenshot()
    lit = [
        (x, y)
        for y in range(0, screen.height, 4)
        for x in range(0, screen.width, 8)
        if screen.getpixel((x, y)) == ACCENT
    ]
    x, y = lit[-1]
    machine.click(x - 20, y - 10)


def save_and_reset(machine):
    machine.press("f10")
    machine.wait_for_text("Save & reset", POPUP)
    machine.press("enter")
    machine.wait_for_reset()
