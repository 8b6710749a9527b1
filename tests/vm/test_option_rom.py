"""A card's option ROM: its driver starts during POST, and its settings page is one more page."""

import pytest

from rig import setup_ui as ui

CARD_PAGE = "iPXE"

# Neither card's driver has anywhere to keep its settings. The first refuses every read and write;
# the second takes what it is sent into its store, refuses it all the same, and forgets it when the
# machine resets.
CARDS = [("e1000", "MTU", "1400"), ("rtl8139", "DNS domain", "peer.test")]


def open_card_page(machine):
    ui.open_page(machine, "Advanced")
    # The card's page is near the end of a list longer than the screen.
    machine.wait_until(
        lambda: machine.find_text(CARD_PAGE, ui.PAGE) or machine.press("down"), "the card's page"
    )
    ui.wait_until_still(machine)
    machine.click_text(CARD_PAGE, ui.PAGE)
    machine.wait_for_text("MTU", ui.PAGE)
    ui.wait_until_still(machine)


@pytest.mark.parametrize("card, prompt, typed", CARDS)
def test_the_cards_driver_runs_and_a_setting_that_it_refuses_is_not_lost_unsaid(
    machine, card, prompt, typed
):
    ui.enter_setup(machine, option_rom_card=card)
    open_card_page(machine)
    ui.click_value(machine, prompt)
    machine.type(typed)
    machine.press("enter")
    machine.press("f10")
    machine.wait_for_text("which this list does not name", ui.POPUP)
    machine.screenshot("save_reset")
    machine.press("enter")
    machine.wait_for_text("could not be saved", ui.POPUP)
    machine.screenshot("refused")
    machine.press("enter")
    assert machine.wait_for_text(typed, ui.PAGE), "the edit is still there to be saved"

    machine.reset()
    ui.enter_setup(machine, power_on=False)
    open_card_page(machine)
    machine.screenshot("reread")
    assert not machine.find_text(typed, ui.PAGE), "the page shows what the driver holds"
