"""The non-volatile variables, read from and written to the variable flash's file."""

import struct
from collections import namedtuple

from build_support import align_up, guid_bytes
from copy_variable_flash import FIRST_RECORD, FORMATTED, HEALTHY, STORE_HEADER

GLOBAL = "8BE4DF61-93CA-11D2-AA0D-00E098032B8C"
STORED_BOOT = 3
STORED_RUNTIME = 7

STORE_AT = FIRST_RECORD - STORE_HEADER.size  # After the volume's header.
HEADER = struct.Struct("<HBxI28xII16s")
START_MARK = 0x55AA
ADDED, BEING_REPLACED, DELETED = 0x3F, 0x3E, 0x3C
# Each step of a record's life clears bits: its header is written, then its value, then it goes.
HEADER_ONLY = 0x7F
STATES = {0xFF, HEADER_ONLY, HEADER_ONLY & 0xFE, HEADER_ONLY & 0xFC, ADDED, BEING_REPLACED, DELETED}

Record = namedtuple("Record", "offset end state attributes guid name value")


class VariableFlash:
    def __init__(self, path):
        self._path = path

    def get(self, name, guid=None):
        """The value, or None. Good while the machine runs, too."""
        records = self._live(name, guid)
        return max(records, key=lambda record: record.state).value if records else None

    __getitem__ = get

    def all(self):
        """Every variable's value, by (name, GUID bytes)."""
        found = {}
        for record in self._records():
            if record.state in (ADDED, BEING_REPLACED):
                key = (record.name, record.guid)
                if key not in found or record.state == ADDED:
                    found[key] = record.value
        return found

    def damage(self):
        """What the variable driver could not make sense of at the next power-on, or None."""
        flash = self._path.read_bytes()
        _, size, format_, state = STORE_HEADER.unpack_from(flash, STORE_AT)
        if (format_, state) != (FORMATTED, HEALTHY) or STORE_AT + size > len(flash):
            return f"store header: size {size}, format {format_:#x}, state {state:#x}"
        end, live = FIRST_RECORD, set()
        for record in self._records():
            if record.state not in STATES or record.end > STORE_AT + size:
                return f"record at {record.offset}: state {record.state:#x}, end {record.end}"
            if record.state == 0xFF:  # The last write, cut short: the driver skips it.
                return None
            if record.state == ADDED:
                if (record.name, record.guid) in live:
                    return f"{record.name} is there twice"
                live.add((record.name, record.guid))
            end = record.end
        rest = flash[end : STORE_AT + size].rstrip(b"\xff")
        # Records are written a byte at a time, so a cut can leave only the first byte of the next
        # one's start mark: the driver finds no record there, and clears the rest.
        if rest and rest != START_MARK.to_bytes(2, "little")[:1]:
            return f"bytes that are neither a record nor erased after {end}"
        return None

    def set(self, name, value, guid=GLOBAL, attributes=STORED_RUNTIME):
        """Only while the machine is off."""
        encoded = (name + "\0").encode("utf-16-le")
        header = HEADER.pack(START_MARK, ADDED, attributes, len(encoded), len(value), guid_bytes(guid))
        end = max((record.end for record in self._records()), default=FIRST_RECORD)
        with open(self._path, "r+b") as flash:
            for record in self._live(name, guid):
                flash.seek(record.offset + 2)
                flash.write(bytes([DELETED]))
            flash.seek(end)
            flash.write(header + encoded + value)

    def _live(self, name, guid):
        return [
            record
            for record in self._records()
            if record.state in (ADDED, BEING_REPLACED)
            and record.name == name
            and (not guid or record.guid == guid_bytes(guid))
        ]

    def _records(self):
        flash, offset = self._path.read_bytes(), FIRST_RECORD
        while offset + HEADER.size <= len(flash):
            mark, state, attributes, name_size, size, guid = HEADER.unpack_from(flash, offset)
            if mark != START_MARK:
                return
            if state == 0xFF:  # The power went in the middle of this header.
                name_size = size = 0
            value_at = offset + HEADER.size + name_size
            name = flash[offset + HEADER.size : value_at].decode("utf-16-le", "replace").rstrip("\0")
            end = align_up(value_at + size, 4)
            yield Record(offset, end, state, attributes, guid, name, flash[value_at : value_at + size])
            offset = end
