"""Firmware volumes, files and sections: as much as it takes to repack a flash image."""

import lzma
import struct
import uuid
import zlib
from collections import namedtuple

from build_support import BuildError, align_up, guid_bytes, pad

ERASED = b"\xff"

FREEFORM_FILE, DRIVER_FILE, APPLICATION_FILE = 0x02, 0x07, 0x09
COMPRESSION, GUID_DEFINED = 1, 2
PE32, DEPENDENCY, NAME, VOLUME, FREEFORM, RAW = 0x10, 0x13, 0x15, 0x17, 0x18, 0x19

LZMA_GUID = guid_bytes("EE4E5898-3914-4259-9D6E-DC7BD79403CF")
CRC32_GUID = guid_bytes("FC1BCDB0-7D31-49AA-936A-A4600D9DD083")
FILE_HEADER_SIZE = 24
LARGEST_SECTION = 0xFFFFFF

File = namedtuple("File", "guid type data")
Section = namedtuple("Section", "type data")


def _size_at(data, offset):
    return int.from_bytes(data[offset : offset + 3], "little")


def _size_field(size):
    if size >= LARGEST_SECTION:
        raise BuildError("a firmware file is larger than 16 MiB")
    return size.to_bytes(3, "little")


def split_sections(data):
    sections, offset = [], 0
    while offset + 4 <= len(data):
        size = _size_at(data, offset)
        if size < 4 or offset + size > len(data):
            raise BuildError("the stock firmware has a section of another shape")
        sections.append(Section(data[offset + 3], data[offset + 4 : offset + size]))
        offset = align_up(offset + size, 4)
    if not sections:
        raise BuildError("the stock firmware has no section where one is expected")
    return sections


def join_sections(sections):
    joined = b""
    for kind, data in sections:
        joined = pad(joined, 4) + _size_field(4 + len(data)) + bytes([kind]) + data
    return joined


def name_of(file):
    """The name in a program's user-interface section, or None."""
    if file.type not in (DRIVER_FILE, APPLICATION_FILE):
        return None
    names = [data for kind, data in split_sections(file.data) if kind == NAME]
    return names[0].decode("utf-16-le").rstrip("\0") if names else None


def unpack_lzma(section):
    if section.type != GUID_DEFINED or section.data[:16] != LZMA_GUID:
        raise BuildError("the stock firmware is not compressed with LZMA")
    try:
        return split_sections(lzma.decompress(section.data[20:], lzma.FORMAT_ALONE))
    except lzma.LZMAError as error:
        raise BuildError(f"the stock firmware does not unpack: {error}") from error


def _lzma(plain, preset):
    filters = [{"id": lzma.FILTER_LZMA1, "preset": preset, "dict_size": max(len(plain), 4096)}]
    packed = bytearray(lzma.compress(plain, lzma.FORMAT_ALONE, filters=filters))
    struct.pack_into("<Q", packed, 5, len(plain))  # The firmware's decoder needs the true size.
    return bytes(packed)


def pack_lzma(sections, preset):
    data_offset, processing_required = 24, 1
    header = LZMA_GUID + struct.pack("<HH", data_offset, processing_required)
    return Section(GUID_DEFINED, header + _lzma(join_sections(sections), preset))


def pack_compression(sections):
    """A compression section of the kind that the update utility decodes by itself."""
    plain, lzma_kind = join_sections(sections), 2
    return Section(COMPRESSION, struct.pack("<IB", len(plain), lzma_kind) + _lzma(plain, 6))


def pack_crc32(sections):
    plain, data_offset, authentication_valid = join_sections(sections), 28, 2
    header = CRC32_GUID + struct.pack("<HHI", data_offset, authentication_valid, zlib.crc32(plain))
    return Section(GUID_DEFINED, header + plain)


class Volume:
    """The volume at the start of `image`. Change `files`, then call `pack`."""

    def __init__(self, image):
        if image[40:44] != b"_FVH":
            raise BuildError("the stock firmware has no volume where one is expected")
        self.size, header_size = struct.unpack_from("<Q8xH", image, 32)
        offset = align_up(header_size, 8)
        self.files = []
        self._header = image[:offset]
        while image[offset : offset + FILE_HEADER_SIZE].strip(ERASED) and offset < self.size:
            size = _size_at(image, offset + 20)
            if size < FILE_HEADER_SIZE:
                raise BuildError("the stock firmware has a file of another shape")
            guid = str(uuid.UUID(bytes_le=image[offset : offset + 16])).upper()
            file = File(guid, image[offset + 18], image[offset + FILE_HEADER_SIZE : offset + size])
            self.files.append(file)
            offset = align_up(offset + size, 8)
        if not self.files:
            raise BuildError("the stock firmware has an empty volume")

    def free_space(self):
        used = sum(align_up(FILE_HEADER_SIZE + len(file.data), 8) for file in self.files)
        return self.size - len(self._header) - used

    def pack(self):
        if self.free_space() < 0:
            raise BuildError(f"the flash overflows by {-self.free_space()} bytes")
        files = b"".join(pad(_pack_file(file), 8, ERASED) for file in self.files)
        return (self._header + files).ljust(self.size, ERASED)


def _pack_file(file):
    no_data_checksum, valid = 0xAA, 0xF8
    tail = bytes([file.type, 0]) + _size_field(FILE_HEADER_SIZE + len(file.data))
    checksum = -sum(guid_bytes(file.guid) + tail) & 0xFF
    header = guid_bytes(file.guid) + bytes([checksum, no_data_checksum]) + tail + bytes([valid])
    return header + file.data
