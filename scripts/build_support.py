"""What the build-time programs share."""

import sys
import uuid
from pathlib import Path


class BuildError(Exception):
    """A fault in the build's input, told to the developer in one line."""


def run_main(main):
    try:
        main()
    except (BuildError, OSError) as error:
        sys.exit(f"{Path(sys.argv[0]).name}: {error}")


def write_if_changed(path, contents):
    """Leaves an unchanged file's time alone, so that nothing is rebuilt for it."""
    path = Path(path)
    data = contents.encode() if isinstance(contents, str) else bytes(contents)
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


def guid_bytes(text):
    return uuid.UUID(text).bytes_le


def align_up(value, alignment):
    return -(-value // alignment) * alignment


def pad(data, alignment, fill=b"\0"):
    return bytes(data).ljust(align_up(len(data), alignment), fill)
