"""Starts the reference board for a person to use. See ./dev --help."""

import argparse
import os
import shutil
import socket
import subprocess
import sys

import lab
from build_support import BuildError, run_main
from virtual_board import (
    BUILD,
    FIRMWARE,
    QEMU_DISPLAY,
    VirtualBoard,
    built_capsule,
    parse_display,
)

FIRST_VNC_PORT = 5900


def display_options():
    if os.environ.get("DISPLAY") or os.environ.get("WAYLAND_DISPLAY"):
        return ["-display", "gtk,zoom-to-fit=off"]
    for number in range(100):
        with socket.socket() as probe:
            if probe.connect_ex(("127.0.0.1", FIRST_VNC_PORT + number)) != 0:
                print(f"No display: connect a VNC viewer to 127.0.0.1:{FIRST_VNC_PORT + number}")
                return ["-vnc", f"127.0.0.1:{number}"]
    raise BuildError("no free VNC port")


def display_size(text):
    try:
        parse_display(text)
    except ValueError as error:
        raise argparse.ArgumentTypeError(str(error)) from None
    return text


def prepare(board, fresh):
    if fresh or not board.exists():
        board.create()
    # The machine keeps an image that it flashed itself, until a newer one is built.
    if (FIRMWARE / "code.fd").stat().st_mtime > board.code_flash.stat().st_mtime:
        shutil.copy(FIRMWARE / "code.fd", board.code_flash)
    board.usb.write("UPDATE.CAP", built_capsule())


def run(board, kvm, network):
    command = board.command(kvm=kvm, network=network) + display_options()
    print("Press DEL during POST for setup, F8 for the boot menu. Ctrl+C here ends it.", flush=True)
    return subprocess.call(command)


def run_with_lab(board, kvm):
    print("Starting the lab...", flush=True)
    site = lab.update_site(built_capsule())
    with lab.Lab(board.folder, site, kvm=kvm) as servers:
        print(
            f"The internet update can use DHCP,\n"
            f"  PPPoE as {lab.PPPOE_ACCOUNT} with the password {lab.PPPOE_PASSWORD},\n"
            f"  or the address {lab.FREE_ADDRESS}, mask {lab.SUBNET_MASK}, "
            f"with {lab.GATEWAY} as gateway and DNS server.\n"
            f"The servers log to {servers.log_file}."
        )
        return run(board, kvm, servers.cable)


def main():
    parser = argparse.ArgumentParser(prog="./dev run")
    parser.add_argument("--fresh", action="store_true")
    parser.add_argument("--kvm", action="store_true")
    parser.add_argument("--lab", action="store_true")
    parser.add_argument(
        "--display",
        default=QEMU_DISPLAY,
        type=display_size,
        metavar="WIDTHxHEIGHT",
        help="the size that the monitor prefers, e.g. 1920x1080; by default QEMU's own (1280x800)",
    )
    arguments = parser.parse_args()

    board = VirtualBoard(BUILD / "machine", arguments.display)
    prepare(board, arguments.fresh)
    try:
        if arguments.lab:
            sys.exit(run_with_lab(board, arguments.kvm))
        sys.exit(run(board, arguments.kvm, "user,restrict=on"))
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    run_main(main)
