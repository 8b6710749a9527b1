"""Copies the packaged firmware's empty variable flash, once it has the shape that the stock variable
driver and the journeys' reader of the flash expect: one volume of non-volatile data that holds an
empty, healthy store of authenticated variables."""

import argparse
import struct
from pathlib import Path

from build_support import BuildError, guid_bytes, run_main

NV_DATA_VOLUME = "FFF12B8D-7696-4C8B-A985-2747075B4F50"
AUTHENTICATED_STORE = "AAF32C78-947B-439A-A180-2E144EC37792"

# With the code flash's 0x37C000 bytes (scripts/pack_flash.py), the 4 MiB that the board maps.
FLASH_SIZE = 0x84000

# Zero vector, file system, length, signature, attributes, header length.
VOLUME_HEADER = struct.Struct("<16s16sQ4sIH")
# Kind, size, format, state.
STORE_HEADER = struct.Struct("<16sIBB6x")
FORMATTED, HEALTHY = 0x5A, 0xFE
# After the volume's header and the store's; the journeys' reader of the flash starts there too.
FIRST_RECORD = 100
ERASED = b"\xff\xff"


def check_shape(flash):
    if len(flash) != FLASH_SIZE:
        raise BuildError(f"the stock variable flash has {len(flash)} bytes, the board {FLASH_SIZE}")
    _, file_system, length, signature, _, header_length = VOLUME_HEADER.unpack_from(flash)
    if signature != b"_FVH" or file_system != guid_bytes(NV_DATA_VOLUME):
        raise BuildError("the stock variable flash does not start with a volume of variables")
    if length != len(flash):
        raise BuildError(f"the stock variable flash has {len(flash)} bytes, its volume {length}")
    kind, size, form, state = STORE_HEADER.unpack_from(flash, header_length)
    if kind != guid_bytes(AUTHENTICATED_STORE):
        raise BuildError("the stock variable store is not one of authenticated variables")
    if header_length + STORE_HEADER.size != FIRST_RECORD or header_length + size > len(flash):
        raise BuildError("the stock variable store lies elsewhere than the board expects")
    if (form, state) != (FORMATTED, HEALTHY) or flash[FIRST_RECORD : FIRST_RECORD + 2] != ERASED:
        raise BuildError("the stock variable store is not empty and healthy")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("stock", type=Path)
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()
    flash = arguments.stock.read_bytes()
    check_shape(flash)
    arguments.output.write_bytes(flash)


if __name__ == "__main__":
    run_main(main)
