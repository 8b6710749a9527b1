"""The firmware update over the internet, against the lab's real servers."""

import io
import zipfile

import pytest

import lab
from capsule import IMAGE_OFFSET
from rig.setup_ui import PAGE, POPUP, enter_setup, open_page
from virtual_board import FIRMWARE, built_capsule

COPY = "VELLUM KA9-ONE-ORVO-1001.CAP"
INDEX_REQUEST = "GET /firmware/index/public/VELLUM-KA9-ONE.idx HTTP/1.1"
ETHER_TYPE_IPV4 = b"\x08\x00"


def start_lab(machine, capsule, **options):
    return lab.Lab(machine.folder, lab.update_site(capsule), **options)


def choose_internet(machine):
    machine.wait_for_text("update method", POPUP)
    machine.press("right", "enter", "enter")


def open_network_page(machine, servers):
    """From power-on, by way of the reset that enables the network."""
    enter_setup(machine, disk=False, network=servers.cable)
    open_page(machine, "Tool", "BIOS Update Utility")
    choose_internet(machine)
    machine.wait_for_text("network-related", POPUP)
    machine.press("enter")
    machine.wait_for_reset()
    machine.wait_for_post()
    choose_internet(machine)
    machine.wait_for_text("connection type", POPUP)


def download(machine):
    machine.wait_for_text("Latest BIOS file", POPUP)
    machine.screenshot("note")
    machine.press("enter", wait=False)


def expect_download(machine):
    download(machine)
    machine.wait_for_text("Downloaded successfully", POPUP)
    assert machine.usb.read(COPY) == built_capsule()


def captured_frames(servers):
    file_header, record_header = 24, 16
    capture = servers.capture.read_bytes()
    at = file_header
    while at < len(capture):
        size = int.from_bytes(capture[at + 8 : at + 12], "little")
        at += record_header + size
        yield capture[at - size : at]


def test_dhcp_update_comes_back_as_the_new_version(machine):
    with start_lab(machine, built_capsule()) as servers:
        open_network_page(machine, servers)
        machine.screenshot("connection_type")
        machine.press("enter", "enter")
        download(machine)
        pictures = set()

        def has_finished():
            finished = "download received" in machine.log()
            pictures.add(machine.screenshot(None if finished else "progress").crop(POPUP).tobytes())
            return finished

        machine.wait_until(has_finished, "the download")
        assert len(pictures) > 3, "the progress box did not move"
        machine.wait_for_text("Downloaded successfully", POPUP)
        machine.screenshot("confirm")
        assert INDEX_REQUEST in servers.log()
        assert servers.log().count("connection 1 ") == 2
        machine.press("enter", wait=False)
        machine.wait_for_reset()

        assert machine.usb.read(COPY) == built_capsule()
        assert machine.code_flash.read_bytes() == built_capsule()[IMAGE_OFFSET:]
        enter_setup(machine, power_on=False)
        machine.wait_for_text("1001", PAGE)


def test_fixed_address_reaches_the_server_through_the_gateway(machine):
    with start_lab(machine, built_capsule()) as servers:
        open_network_page(machine, servers)
        machine.press("right", "right", "enter", "enter")
        machine.wait_for_text("following addresses", POPUP)
        for address in (lab.FREE_ADDRESS, lab.SUBNET_MASK, lab.GATEWAY, lab.GATEWAY):
            for octet in address.split("."):
                machine.press(*octet, "tab")
        machine.screenshot("addresses")
        machine.press("tab", "enter")
        expect_download(machine)
        assert f"http {lab.FREE_ADDRESS} " in servers.log()


@pytest.mark.parametrize("login", ["pap", "chap"])
def test_pppoe_carries_the_download_after_a_refused_login(machine, login):
    def dial(password):
        machine.press("right", "enter", "enter")
        machine.wait_for_text("your PPPoE account", POPUP)
        machine.press(*lab.PPPOE_ACCOUNT, "tab", *password, "tab", "tab")
        machine.screenshot("login")
        machine.press("enter")

    with start_lab(machine, built_capsule(), login=login) as servers:
        open_network_page(machine, servers)
        dial("wrong")
        machine.wait_for_text("Connection Failed", POPUP)
        assert f"{login.upper()}_FAIL" in machine.log()
        machine.press("enter")
        machine.click_text("(Offline)")
        dial(lab.PPPOE_PASSWORD)
        expect_download(machine)

        assert ETHER_TYPE_IPV4 not in {frame[12:14] for frame in captured_frames(servers)}
        assert "rcvd [LCP EchoRep" in servers.log()
        password = lab.PPPOE_PASSWORD
        assert password not in machine.log() and password.encode().hex(" ") not in machine.log()


def test_forged_download_is_refused(machine):
    good = built_capsule()
    forged = good[:-1] + bytes([good[-1] ^ 1])
    with start_lab(machine, forged) as servers:
        open_network_page(machine, servers)
        machine.press("enter", "enter")
        download(machine)
        machine.wait_for_text("not a proper", POPUP)
        assert "archive member intact" in machine.log()
        assert not [name for name in machine.usb.files() if name.upper().endswith(".CAP")]
        assert machine.code_flash.read_bytes() == (FIRMWARE / "code.fd").read_bytes()


def understated_archive():
    """A member whose header says it is 16 bytes long, and whose data makes 4 MB, more than any
    capsule of this board."""
    archive = io.BytesIO()
    with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as writer:
        writer.writestr("BOMB.CAP", bytes(4_000_000))
    data = bytearray(archive.getvalue())
    data[22:26] = (16).to_bytes(4, "little")
    return bytes(data)


def test_member_that_inflates_past_any_capsule_is_too_large(machine):
    site = lab.update_site(built_capsule())
    site = {path: understated_archive() if path.endswith(".zip") else data
            for path, data in site.items()}
    with lab.Lab(machine.folder, site) as servers:
        open_network_page(machine, servers)
        machine.press("enter", "enter")
        download(machine)
        machine.wait_for_text("Download too large", POPUP)
        machine.screenshot("too_large")
        assert "Unzip member inflates past any update" in machine.log()
        assert not [name for name in machine.usb.files() if name.upper().endswith(".CAP")]
        assert machine.code_flash.read_bytes() == (FIRMWARE / "code.fd").read_bytes()
