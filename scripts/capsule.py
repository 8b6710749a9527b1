"""The update file of the reference board; board/flash/signed_capsule.cpp reads it."""

import struct

import update_key
from build_support import guid_bytes

CAPSULE_GUID = guid_bytes("4A3CA68B-7723-48FB-803D-578CC1FEC44D")
IMAGE_OFFSET = 0x800


def pack_capsule(image, model, key):
    size, flags = IMAGE_OFFSET + len(image), 0
    fields = (CAPSULE_GUID, IMAGE_OFFSET, flags, size, IMAGE_OFFSET, model.encode("utf-16-le"))
    header = struct.pack("<16sIIIH2x128s", *fields)
    header = header.ljust(IMAGE_OFFSET - update_key.SIGNATURE_SIZE, b"\0")
    return header + update_key.sign(key, header + image) + image
