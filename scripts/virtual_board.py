"""The reference board as a QEMU machine whose flash and drives are the files of one folder."""

import shutil
from pathlib import Path

from fat_drive import FatDrive

BUILD = Path(__file__).resolve().parent.parent / "build"
FIRMWARE = BUILD / "firmware"
DEFAULT_LOADER = "EFI/BOOT/BOOTX64.EFI"
DEBUG_CONSOLE_PORT = 0x402
# Network cards whose option ROMs carry their own drivers, each with a settings page of its own.
OPTION_ROM_CARDS = ("e1000", "rtl8139")

# The size that the monitor prefers, as "WIDTHxHEIGHT"; QEMU's own choice is 1280 x 800.
QEMU_DISPLAY = "qemu"
DISPLAYS = ("1024x768", QEMU_DISPLAY, "1920x1080")

# The tablet says where the pointer is, the mice how far they moved. Without a USB pointer QEMU's
# input goes to the PS/2 mouse, which the machine always has.
POINTERS = ("usb-tablet", "usb-mouse", "ps2-mouse")


def parse_display(text):
    """(width, height) of "WIDTHxHEIGHT", or None for QEMU's own choice; ValueError otherwise."""
    if text == QEMU_DISPLAY:
        return None
    width, _, height = text.partition("x")
    if not (width.isdigit() and height.isdigit() and 640 <= int(width) and 480 <= int(height)):
        raise ValueError(f"not a display size: {text!r} (say, for example, 1920x1080)")
    return int(width), int(height)


def graphics_card(display):
    """The card, with a monitor that prefers the size of `display`."""
    size = parse_display(display)
    return "VGA" if size is None else "VGA,xres={},yres={}".format(*size)


def option_rom(card):
    """The packaged UEFI option ROM of a card of OPTION_ROM_CARDS."""
    if card not in OPTION_ROM_CARDS:
        raise ValueError(f"not a card with an option ROM: {card!r}")
    return f"/usr/lib/ipxe/qemu/efi-{card}.rom"


def built_capsule():
    """The whole image as an update file, one version above the built one."""
    return (FIRMWARE / "update.cap").read_bytes()


class VirtualBoard:
    def __init__(self, folder, display="1024x768"):
        self.folder = Path(folder)
        self.display = display
        self.code_flash = self.folder / "code.fd"
        self.variable_flash = self.folder / "vars.fd"
        self.debug_log = self.folder / "debug.log"
        self.serial_log = self.folder / "serial.log"
        self.disk = FatDrive(self.folder / "disk.img")
        self.usb = FatDrive(self.folder / "usb.img")

    def exists(self):
        return self.usb.path.exists()

    def create(self):
        """New flash, a boot disk with the sample loader, and an empty USB drive."""
        self.folder.mkdir(parents=True, exist_ok=True)
        shutil.copy(FIRMWARE / "code.fd", self.code_flash)
        shutil.copy(FIRMWARE / "vars.fd", self.variable_flash)
        FatDrive.create(self.disk.path, "SYSTEM")
        self.disk.write(DEFAULT_LOADER, (BUILD / "sample_loader.efi").read_bytes())
        FatDrive.create(self.usb.path, "USB DRIVE")

    def command(
        self,
        kvm=False,
        disk=True,
        usb=True,
        network=None,
        option_rom_card=None,
        pointer=POINTERS[0],
        megabytes=1024,
        usb_keyboard=True,
    ):
        """QEMU's command line, less the display. `network` is a -netdev value that stays closed;
        `option_rom_card` is one of OPTION_ROM_CARDS, plugged in with its option ROM; `pointer` is
        one of POINTERS; `megabytes` is the size of the memory. Without the USB keyboard, keys go to
        the PS/2 keyboard."""
        if pointer not in POINTERS:
            raise ValueError(f"not a pointer: {pointer!r} (say one of {', '.join(POINTERS)})")
        options = [
            ("-M", "q35,accel=" + ("kvm" if kvm else "tcg")),
            ("-m", str(megabytes)),
            ("-drive", f"if=pflash,id=code,format=raw,file={self.code_flash}"),
            ("-drive", f"if=pflash,format=raw,file={self.variable_flash}"),
            ("-device", graphics_card(self.display)),
            ("-device", "qemu-xhci"),
            *([("-device", "usb-kbd")] if usb_keyboard else []),
            ("-device", "virtio-rng-pci,addr=08.0,multifunction=on"),
            ("-serial", f"file:{self.serial_log}"),
            ("-debugcon", f"file:{self.debug_log}"),
            ("-global", f"isa-debugcon.iobase={DEBUG_CONSOLE_PORT}"),
        ]
        if pointer != "ps2-mouse":
            options.append(("-device", pointer))
        if disk:
            options += [
                ("-drive", f"if=none,id=disk,format=raw,file={self.disk.path}"),
                # Where the board has the controller of its labelled connectors.
                ("-device", "pci-bridge,id=soc,addr=08.3,chassis_nr=1,shpc=off"),
                ("-device", "ahci,id=sata,bus=soc,addr=11.0"),
                ("-device", "ide-hd,drive=disk,bus=sata.0,model=VELLUM SSD 128"),
            ]
        if usb:
            options += [
                ("-drive", f"if=none,id=usb,format=raw,file={self.usb.path}"),
                ("-device", "usb-storage,drive=usb,removable=on"),
            ]
        if network:
            options += [
                ("-netdev", f"{network},id=wire"),
                ("-device", "virtio-net-pci,netdev=wire,romfile="),
            ]
        if option_rom_card:
            options += [
                ("-netdev", "user,id=card,restrict=on"),
                ("-device", f"{option_rom_card},netdev=card,romfile={option_rom(option_rom_card)}"),
            ]
        return ["qemu-system-x86_64", "-nodefaults", *(word for pair in options for word in pair)]
