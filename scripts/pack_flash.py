"""Makes the reference board's code flash: the packaged firmware without its boot manager and
menus, and with the files that a section list names (see add_firmware_section).

With --version the programs are stamped with that version, and with --capsule the output is a signed
update file of the flash."""

import argparse
import struct
from pathlib import Path

import firmware_volume as fv
from build_support import BuildError, guid_bytes, run_main
from capsule import pack_capsule

STOCK_USER_INTERFACE = {
    "BdsDxe",
    "UiApp",
    "SetupBrowser",
    "DisplayEngine",
    "DriverHealthManagerDxe",
    "LogoDxe",
    "BootGraphicsResourceTableDxe",
}

# A build that keeps its variables behind SMM lacks the second, and would not start on this board.
STOCK_NEEDED = {"Shell", "FvbServicesRuntimeDxe"}

# As FirmwareImageSize in driver/settings.cmake.
FLASH_SIZE = 0x37C000

# Where the driver looks for the shell.
SHELL_FILE = "C57AD6B7-0515-40A8-9D21-551652854E37"

FLASH_DRIVER_FILE = "97AF1D95-203C-42DE-8D6B-D13EB7E5A55A"

# The version follows; see platform/formats/firmware_stamp.cpp.
STAMP_MARKER = b"$FirmwareStamp$\0"

# Quick to pack first; the slow one only when the flash would overflow.
LZMA_PRESETS = (1, 6)

PROGRAMS = {"driver": fv.DRIVER_FILE, "application": fv.APPLICATION_FILE}
SECTIONS = {"driver": fv.PE32, "application": fv.PE32, "raw": fv.RAW, "freeform": fv.FREEFORM}


def dependency_section(protocols):
    push, both, end = b"\x02", b"\x03", b"\x08"
    pushes = b"".join(push + guid_bytes(guid) for guid in protocols)
    return fv.Section(fv.DEPENDENCY, pushes + both * (len(protocols) - 1) + end)


def read_files(section_list):
    sections, types = {}, {}
    for line in section_list.read_text().splitlines():
        guid, kind, value = line.split(" ", 2)
        if kind == "needs":
            section = dependency_section(value.split(","))
        else:
            section = fv.Section(SECTIONS[kind], Path(value).read_bytes())
        sections.setdefault(guid, []).append(section)
        if kind in PROGRAMS:
            types[guid] = PROGRAMS[kind]
    return [
        fv.File(guid, types.get(guid, fv.FREEFORM_FILE), fv.join_sections(parts))
        for guid, parts in sections.items()
    ]


def stamp(file, version):
    before, marker, after = file.data.partition(STAMP_MARKER)
    if not marker:
        return file
    return file._replace(data=before + marker + struct.pack("<I", version) + after[4:])


def protect(flash_driver):
    """The update utility runs this before any signature is checked, so damage must show."""
    section = fv.pack_crc32([fv.pack_compression(fv.split_sections(flash_driver.data))])
    return flash_driver._replace(data=fv.join_sections([section]))


def replace_user_interface(volume, our_files):
    names = [fv.name_of(file) for file in volume.files]
    if missing := (STOCK_USER_INTERFACE | STOCK_NEEDED) - set(names):
        raise BuildError(f"the stock firmware is of another shape: it has no {min(missing)}")
    volume.files = [
        file._replace(guid=SHELL_FILE) if name == "Shell" else file
        for name, file in zip(names, volume.files)
        if name not in STOCK_USER_INTERFACE
    ] + our_files


def pack_flash(stock, our_files):
    if len(stock) != FLASH_SIZE:
        raise BuildError(f"the stock firmware has {len(stock)} bytes, the flash {FLASH_SIZE}")
    outer = fv.Volume(stock)
    carrier = outer.files[-1]
    sections = fv.unpack_lzma(fv.split_sections(carrier.data)[0])
    drivers = fv.Volume(sections[-1].data)
    replace_user_interface(drivers, [file for file in our_files if file.guid != FLASH_DRIVER_FILE])
    # In the outer volume, where it is never dispatched and is found without unpacking the rest.
    outer.files[-1:-1] = [protect(file) for file in our_files if file.guid == FLASH_DRIVER_FILE]
    sections[-1] = fv.Section(fv.VOLUME, drivers.pack())

    for preset in LZMA_PRESETS:
        outer.files[-1] = carrier._replace(data=fv.join_sections([fv.pack_lzma(sections, preset)]))
        if outer.free_space() >= 0:
            break
    return outer.pack() + stock[outer.size :], outer.free_space()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("stock", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("section_list", type=Path)
    parser.add_argument("--version", type=int)
    parser.add_argument("--capsule", nargs=2, metavar=("MODEL", "KEY"))
    arguments = parser.parse_args()

    files = read_files(arguments.section_list)
    if arguments.version is not None:
        files = [stamp(file, arguments.version) for file in files]
    image, free = pack_flash(arguments.stock.read_bytes(), files)
    if arguments.capsule:
        image = pack_capsule(image, *arguments.capsule)
    arguments.output.write_bytes(image)
    print(f"{arguments.output.name}: {free // 1024} KiB of flash free")


if __name__ == "__main__":
    run_main(main)
