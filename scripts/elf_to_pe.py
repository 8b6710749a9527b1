"""Converts a program linked with platform/runtime/image.ld into a PE32+ UEFI image."""

import argparse
import struct
from collections import defaultdict, namedtuple
from pathlib import Path

from build_support import BuildError, align_up, guid_bytes, pad, run_main

PAGE = 0x1000
FILE_ALIGNMENT = 0x200
HEADERS_SIZE = 0x400

R_X86_64_NONE, R_X86_64_RELATIVE = 0, 8
BASE_RELOCATION_64 = 10
APPLICATION, BOOT_SERVICE_DRIVER = 10, 11
RESOURCE_DIRECTORY, RELOCATION_DIRECTORY, DIRECTORY_COUNT = 2, 5, 16
END_PACKAGE = bytes([4, 0, 0, 0xDF])

CODE, READ_ONLY, WRITABLE, DISCARDABLE = 0x60000020, 0x40000040, 0xC0000040, 0x42000040
COPIED = {".text": CODE, ".rodata": READ_ONLY, ".data": WRITABLE}

Section = namedtuple("Section", "name address data flags")


def read_elf(elf):
    """Returns the entry point and {name: (address, bytes)}."""
    entry, _, table = struct.unpack_from("<QQQ", elf, 0x18)
    entry_size, count, names_index = struct.unpack_from("<HHH", elf, 0x3A)
    headers = [struct.unpack_from("<IIQQQQ", elf, table + i * entry_size) for i in range(count)]
    names = elf[headers[names_index][4] :]
    return entry, {
        names[name : names.index(0, name)].decode(): (address, elf[offset : offset + size])
        for name, _, _, address, offset, size in headers
    }


def apply_relocations(sections, table):
    """Stores each pointer's value for an image at address 0, and returns where they are."""
    places = []
    for place, kind, addend in struct.iter_unpack("<QQq", table):
        if kind == R_X86_64_NONE:
            continue
        owner = next((s for s in sections if 0 <= place - s.address < len(s.data)), None)
        if kind != R_X86_64_RELATIVE or not owner:
            raise BuildError(f"relocation of type {kind:#x} at {place:#x} has no PE form")
        struct.pack_into("<q", owner.data, place - owner.address, addend)
        places.append(place)
    return places


def base_relocations(places):
    pages = defaultdict(list)
    for place in sorted(places):
        pages[place & -PAGE].append(BASE_RELOCATION_64 << 12 | place % PAGE)
    blocks = b""
    for page, entries in (pages or {PAGE: [0]}).items():
        body = pad(struct.pack(f"<{len(entries)}H", *entries), 4)
        blocks += struct.pack("<II", page, 8 + len(body)) + body
    return blocks


def hii_resource(address, guid, packages):
    """A resource tree of one leaf, type "HII", name 1, language 0: the package list."""
    has_name = is_directory = 0x80000000
    name_offset, leaf_offset, data_offset = 72, 80, 96

    def directory(named, key, target):
        return struct.pack("<12xHHII", named, not named, key, target)

    packages += END_PACKAGE
    package_list = guid_bytes(guid) + struct.pack("<I", 20 + len(packages)) + packages
    return (
        directory(True, has_name | name_offset, is_directory | 24)
        + directory(False, 1, is_directory | 48)
        + directory(False, 0, leaf_offset)
        + struct.pack("<H6s", 3, "HII".encode("utf-16-le"))
        + struct.pack("<II8x", address + data_offset, len(package_list))
        + package_list
    )


def end_of(sections):
    return align_up(sections[-1].address + len(sections[-1].data), PAGE)


def pe_image(sections, entry, subsystem):
    table, body = b"", b""
    directories = [(0, 0)] * DIRECTORY_COUNT
    for name, address, data, flags in sections:
        stored = pad(data, FILE_ALIGNMENT)
        layout = (len(data), address, len(stored), HEADERS_SIZE + len(body))
        table += struct.pack("<8s4I12xI", name.encode(), *layout, flags)
        body += stored
        if index := {".rsrc": RESOURCE_DIRECTORY, ".reloc": RELOCATION_DIRECTORY}.get(name):
            directories[index] = (address, len(data))

    pe32_plus, no_execute_compatible = 0x20B, 0x100
    code_size = align_up(len(sections[0].data), FILE_ALIGNMENT)
    optional = (
        struct.pack("<H2xII4xII", pe32_plus, code_size, len(body) - code_size, entry, PAGE)
        + struct.pack("<8xII16xII4x", PAGE, FILE_ALIGNMENT, end_of(sections), HEADERS_SIZE)
        + struct.pack("<HH36xI", subsystem, no_execute_compatible, DIRECTORY_COUNT)
        + b"".join(struct.pack("<II", *directory) for directory in directories)
    )
    x86_64, large_executable = 0x8664, 0x22
    dos = struct.pack("<2s58xI", b"MZ", 64)
    coff = struct.pack("<4sHH12xHH", b"PE", x86_64, len(sections), len(optional), large_executable)
    return pad(dos + coff + optional + table, HEADERS_SIZE) + body


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("elf", type=Path)
    parser.add_argument("output", type=Path)
    parser.add_argument("--application", action="store_true")
    parser.add_argument("--hii", nargs=2, metavar=("GUID", "PACKAGES"))
    arguments = parser.parse_args()

    entry, elf = read_elf(arguments.elf.read_bytes())
    sections = [
        Section(name, elf[name][0], bytearray(elf[name][1]), flags)
        for name, flags in COPIED.items()
        if name in elf and elf[name][1]
    ]
    places = apply_relocations(sections, elf.get(".rela.dyn", (0, b""))[1])
    if arguments.hii:
        guid, packages = arguments.hii
        resource = hii_resource(end_of(sections), guid, Path(packages).read_bytes())
        sections.append(Section(".rsrc", end_of(sections), resource, READ_ONLY))
    sections.append(Section(".reloc", end_of(sections), base_relocations(places), DISCARDABLE))

    subsystem = APPLICATION if arguments.application else BOOT_SERVICE_DRIVER
    arguments.output.write_bytes(pe_image(sections, entry, subsystem))


if __name__ == "__main__":
    run_main(main)
